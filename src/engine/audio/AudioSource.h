#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class AudioClip;

/// A sound channel on a scene object: one main clip (Play / Stop, optionally looping) and any number of
/// overlapping one-shots. Volume and pitch changes reach what is playing at once. Disabling the
/// component, deactivating or destroying its object stops everything it plays; with playOnAwake the
/// clip starts each time the component becomes enabled.
class AudioSource : public Component {
  public:
    EH_COMPONENT(AudioSource)

    const AudioClip* clip() const { return _clip; }
    /// Takes effect at the next Play (the current voice keeps its clip).
    void SetClip(const AudioClip* clip) { _clip = clip; }
    float volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    /// Clamped to -3..3.
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake = true;

    /// Restarts the main clip from its beginning (nothing without a clip or while inactive).
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Plays `clip` once over whatever is playing, at volume × volumeScale.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    /// The main clip or a one-shot is still sounding.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    bool Current() const;
    float Effective(float scale) const;
    PlayRequest Request(const AudioClip* clip, float scale, bool loop, bool oneShot) const;

    const AudioClip* _clip = nullptr;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
    uint32_t _backend = 0;  // generation of the backend the voices belong to
};

}  // namespace engine
