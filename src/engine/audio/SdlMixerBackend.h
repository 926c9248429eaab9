#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// Sound through SDL_mixer: one mixer channel per voice (more channels are added when all are busy, up
/// to 256), clips decoded on first play and kept. SDL_mixer plays at the clip's own rate, so a pitch
/// other than 1 plays a copy converted for it (PcmResampler, kept per clip and pitch); a pitch changed
/// while a voice plays applies from its next play.
class SdlMixerBackend : public AudioBackend {
  public:
    /// Opens the audio device; null (with a logged warning) when there is none.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;

    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;

  private:
    SdlMixerBackend() = default;
    int ChannelOf(VoiceId voice) const;
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Chunk* Pitched(const AudioClip& clip, float pitch);

    struct PitchedChunk {
        std::vector<int16_t> samples;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
    };
    std::map<std::string, Mix_Chunk*> _chunks;  // by file path; null marks a file that failed
    std::map<std::pair<std::string, int>, PitchedChunk> _pitched;  // by path and pitch in hundredths
    int _channels = 2;
    bool _sixteenBit = false;           // pitching needs the device's samples as 16-bit integers
    std::vector<uint32_t> _generation;  // per channel: which voice holds it
    uint32_t _nextGeneration = 0;
};

}  // namespace engine
