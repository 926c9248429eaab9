#pragma once
#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

/// A playing sound; 0 is none.
using VoiceId = uint64_t;

/// What to play and how loud; `source` names the scene object that asked (for the record).
struct PlayRequest {
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    std::string source;
};

/// Where sounds go: the SDL_mixer device or the null backend that records. Voices end by themselves
/// (the clip ran out) or by Stop; calls with a voice that has ended do nothing.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /// Starts a voice; 0 when it cannot play (no clip, no free channel, undecodable file).
    virtual VoiceId Play(const PlayRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Volume 0..1 of a playing voice.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
