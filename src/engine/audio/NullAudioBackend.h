#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// No sound: keeps a record of every play and stop so tests can ask what was heard. A voice "plays" for
/// its clip's length in unscaled game time (a looping one until stopped).
class NullAudioBackend : public AudioBackend {
  public:
    struct Record {
        enum class Kind { Play, Stop };
        Kind kind;
        std::string clip;    ///< clip name
        std::string source;  ///< name of the object that played it
        float volume;
        float pitch;
        bool loop;
        bool oneShot;
        float time;  ///< unscaled game time
        VoiceId voice;
    };

    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;

    /// Every play and stop in order.
    const std::vector<Record>& records() const { return _records; }
    /// Names of the clips started, in order.
    std::vector<std::string> Played() const;
    /// Names of the clips stopped while playing, in order.
    std::vector<std::string> Stopped() const;
    bool WasPlayed(std::string_view clip) const { return PlayCount(clip) > 0; }
    int PlayCount(std::string_view clip) const;
    /// Current volume of a voice (its last SetVolume), or -1 for an unknown voice.
    float VolumeOf(VoiceId voice) const;
    /// Voices playing now.
    int PlayingCount() const;
    void ClearRecords() { _records.clear(); }

  private:
    struct Voice {
        VoiceId id;
        std::string clip;
        float start, length, volume, pitch;
        bool loop, stopped;
    };
    const Voice* FindVoice(VoiceId id) const;
    std::vector<Record> _records;
    std::vector<Voice> _voices;
    VoiceId _next = 0;
};

}  // namespace engine
