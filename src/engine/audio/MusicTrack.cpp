/*
 * Plays one looping voice and moves its volume in a straight line towards a target, at a rate per
 * second. Play, FadeTo and Stop set the target and rate, Update makes the steps, and a rate of 0
 * means no fade is running. The voice handle counts only while the backend generation stored with
 * it is current.
 */
#include "engine/audio/MusicTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

MusicTrack::~MusicTrack() {
    if (_voice && _backend == Audio::backendGeneration()) Audio::backend().Stop(_voice);
}

bool MusicTrack::isPlaying() const {
    return _voice && _backend == Audio::backendGeneration() && Audio::backend().IsPlaying(_voice);
}

void MusicTrack::Play(const AudioClip* clip, float volume, float fadeSeconds) {
    if (isPlaying()) Audio::backend().Stop(_voice);
    _voice = 0;
    _clip = clip;
    _stopAtSilence = false;
    if (!clip) return;
    const bool fade = fadeSeconds > 0.0f;
    _volume = fade ? 0.0f : Clamp01(volume);
    _target = Clamp01(volume);
    // Volume 0.8 over 2 seconds gives 0.4 a second; a target of 0 gives no fade.
    _rate = fade ? _target / fadeSeconds : 0.0f;
    PlayRequest r;
    r.clip = clip;
    r.volume = _volume;
    r.pitch = _pitch;
    r.loop = true;
    r.source = clip->name;
    r.group = _group;
    r.priority = 256;
    _voice = Audio::backend().Play(r);
    _backend = Audio::backendGeneration();
}

void MusicTrack::FadeTo(float volume, float seconds) {
    _target = Clamp01(volume);
    _stopAtSilence = false;
    if (seconds <= 0.0f) {
        _volume = _target;
        _rate = 0.0f;
        Apply();
        return;
    }
    _rate = std::fabs(_target - _volume) / seconds;
}

void MusicTrack::Stop(float fadeSeconds) {
    if (fadeSeconds > 0.0f && isPlaying()) {
        FadeTo(0.0f, fadeSeconds);
        // Set after FadeTo, which clears it; a later FadeTo thus cancels the pending stop.
        _stopAtSilence = true;
        if (_rate == 0.0f) Update(0.0f);  // already silent
        return;
    }
    if (isPlaying()) Audio::backend().Stop(_voice);
    _voice = 0;
    _rate = 0.0f;
    _stopAtSilence = false;
}

void MusicTrack::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    _pitch = std::clamp(pitch, -3.0f, 3.0f);
    if (isPlaying()) Audio::backend().SetPitch(_voice, _pitch);
}

void MusicTrack::Apply() {
    if (isPlaying()) Audio::backend().SetVolume(_voice, _volume);
}

void MusicTrack::Update(float unscaledDt) {
    if (_rate > 0.0f) {
        const float step = _rate * std::max(0.0f, unscaledDt);
        // Landing exactly on the target keeps the equality test below reliable: from 0.7 towards
        // 0.8, a step of 0.2 gives 0.8.
        _volume = _volume < _target ? std::min(_target, _volume + step) : std::max(_target, _volume - step);
        if (_volume == _target) _rate = 0.0f;
        Apply();
    }
    // Without an argument Stop takes its immediate path, so the two do not call each other
    // endlessly.
    if (_stopAtSilence && _rate == 0.0f && _volume <= 0.0f) Stop();
}

}  // namespace engine
