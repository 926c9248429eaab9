#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;

/// One looping music or ambience voice with its own volume and fades, in unscaled time so a paused game
/// (time scale 0) still fades. Several tracks play at once (combat music over ambience); MusicPlayer holds
/// the named ones and advances their fades each frame.
class MusicTrack {
  public:
    explicit MusicTrack(AudioGroup group = AudioGroup::Music) : _group(group) {}
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    /// Starts `clip` looping from its beginning (replacing what the track played), rising from 0 to
    /// `volume` over `fadeSeconds` (at once when 0).
    void Play(const AudioClip* clip, float volume, float fadeSeconds = 0.0f);
    /// Moves the volume to `volume` over `seconds`.
    void FadeTo(float volume, float seconds);
    /// Fades to silence over `fadeSeconds`, then stops (at once when 0).
    void Stop(float fadeSeconds = 0.0f);
    /// Applied to the playing voice at once.
    void SetPitch(float pitch);

    float volume() const { return _volume; }
    float targetVolume() const { return _target; }
    bool isPlaying() const;
    bool isFading() const { return _rate > 0.0f; }
    const AudioClip* clip() const { return _clip; }
    VoiceId voice() const { return _voice; }
    AudioGroup group() const { return _group; }

    /// Advances the fade by `unscaledDt` seconds.
    void Update(float unscaledDt);

  private:
    void Apply();
    AudioGroup _group;
    const AudioClip* _clip = nullptr;
    VoiceId _voice = 0;
    uint32_t _backend = 0;
    float _volume = 0.0f, _target = 0.0f, _rate = 0.0f, _pitch = 1.0f;
    bool _stopAtSilence = false;
};

}  // namespace engine
