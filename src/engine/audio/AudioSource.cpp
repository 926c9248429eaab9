/*
 * Plays one main clip and a list of overlapping one-shots through the shared audio backend,
 * holding only voice handles. The handles mean something only to the backend generation they came
 * from, so the stored generation is compared with the current one before they are used, and stale
 * ones are dropped without a call to the new backend. Volume, mute and pitch are kept here and
 * combined when a request is built or a setter runs. Enabling may start the clip; disabling stops
 * everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

bool AudioSource::Current() const {
    return _backend == Audio::backendGeneration();
}

// Fields read from data are not clamped on the way in, so clamp on the way out.
float AudioSource::Effective(float scale) const {
    // A one-shot scale above 1 can lift a quiet source but not past full: 0.5 times 3 gives 1.
    return _mute ? 0.0f : std::clamp(_volume * scale, 0.0f, 1.0f);
}

PlayRequest AudioSource::Request(const AudioClip* clip, float scale, bool loop, bool oneShot) const {
    return {clip, Effective(scale), std::clamp(_pitch, -3.0f, 3.0f), loop, oneShot, gameObject().name};
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (!Current()) return;
    AudioBackend& b = Audio::backend();
    if (_voice) b.SetVolume(_voice, Effective(1.0f));
    for (auto& s : _oneShots) b.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    _pitch = std::clamp(pitch, -3.0f, 3.0f);
    if (!Current()) return;
    AudioBackend& b = Audio::backend();
    if (_voice) b.SetPitch(_voice, _pitch);
    for (auto& s : _oneShots) b.SetPitch(s.voice, _pitch);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // The stored volume survives muting; this resends the effective one, which is 0 while muted.
    SetVolume(_volume);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !_clip) return;
    AudioBackend& b = Audio::backend();
    if (Current() && _voice) b.Stop(_voice);
    // Checked before the generation is updated below, or handles from the old backend would pass
    // as current.
    if (!Current()) _oneShots.clear();
    _backend = Audio::backendGeneration();
    _voice = b.Play(Request(_clip, 1.0f, _loop, false));
}

void AudioSource::Stop() {
    if (Current()) {
        AudioBackend& b = Audio::backend();
        if (_voice) b.Stop(_voice);
        for (auto& s : _oneShots) b.Stop(s.voice);
    }
    _voice = 0;
    _oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip || !std::isfinite(volumeScale)) return;
    AudioBackend& b = Audio::backend();
    if (!Current()) {
        _voice = 0;
        _oneShots.clear();
        _backend = Audio::backendGeneration();
    }
    // Finished one-shots are dropped here, which keeps the list from growing with each shot.
    std::erase_if(_oneShots, [&](const OneShot& s) { return !b.IsPlaying(s.voice); });
    // The scale is kept with the voice so that a later SetVolume can recompute the product.
    volumeScale = std::max(0.0f, volumeScale);
    if (VoiceId v = b.Play(Request(clip, volumeScale, false, true))) _oneShots.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    if (!Current()) return false;
    const AudioBackend& b = Audio::backend();
    if (_voice && b.IsPlaying(_voice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&](const OneShot& s) { return b.IsPlaying(s.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Fields(FieldVisitor& v) {
    v("clip", _clip);
    v("volume", _volume);
    v("pitch", _pitch);
    v("loop", _loop);
    v("mute", _mute);
    v("playOnAwake", playOnAwake);
}

}  // namespace engine
