#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// Sound through SDL_mixer: one mixer channel per voice (more channels are added when all are busy, up
/// to 256), clips decoded on first play and kept. Pitch is recorded but not applied (SDL_mixer plays
/// at the clip's own rate).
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

    std::map<std::string, Mix_Chunk*> _chunks;  // by file path; null marks a file that failed
    std::vector<uint32_t> _generation;          // per channel: which voice holds it
    uint32_t _nextGeneration = 0;
};

}  // namespace engine
