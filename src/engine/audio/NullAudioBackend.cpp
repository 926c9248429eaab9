/*
 * Simulates playback against the unscaled game clock and logs starts and stops. Voices hold the
 * current state and are trimmed at each Play, while records are a history that keeps the volume
 * and pitch of the moment. Whether a voice plays is worked out from its start time when asked, so
 * nothing has to tick.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

VoiceId NullAudioBackend::Play(const PlayRequest& r) {
    if (!r.clip) return 0;
    // Ended voices are dropped here so a long run does not grow the list.
    std::erase_if(_voices, [this](const Voice& v) { return !IsPlaying(v.id); });
    // Ids start at 1, since 0 tells the caller that nothing was started.
    const VoiceId id = ++_next;
    _voices.push_back(
        {id, r.clip->name, Time::unscaledTime, r.clip->length, r.volume, r.pitch, r.loop, false});
    _records.push_back({Record::Kind::Play, r.clip->name, r.source, r.volume, r.pitch, r.loop, r.oneShot,
                        Time::unscaledTime, id});
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    for (Voice& v : _voices) {
        if (v.id != voice || v.stopped) continue;
        // Asked before the flag is set, because a stopped voice does not count as playing. One
        // that ran out by itself gets no Stop record.
        const bool playing = IsPlaying(voice);
        v.stopped = true;
        if (playing)
            _records.push_back({Record::Kind::Stop, v.clip, "", v.volume, v.pitch, v.loop, false,
                                Time::unscaledTime, voice});
    }
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    for (Voice& v : _voices) {
        if (v.id == voice) v.volume = volume;
    }
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    for (Voice& v : _voices) {
        if (v.id == voice) v.pitch = pitch;
    }
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId id) const {
    for (const Voice& v : _voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    if (!v || v->stopped) return false;
    // A 2 second clip started at 10 plays until just before 12; pitch does not shorten it.
    return v->loop || Time::unscaledTime - v->start < v->length;
}

std::vector<std::string> NullAudioBackend::Played() const {
    std::vector<std::string> out;
    for (auto& r : _records) {
        if (r.kind == Record::Kind::Play) out.push_back(r.clip);
    }
    return out;
}

std::vector<std::string> NullAudioBackend::Stopped() const {
    std::vector<std::string> out;
    for (auto& r : _records) {
        if (r.kind == Record::Kind::Stop) out.push_back(r.clip);
    }
    return out;
}

int NullAudioBackend::PlayCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(_records.begin(), _records.end(), [&](const Record& r) {
        return r.kind == Record::Kind::Play && r.clip == clip;
    }));
}

// An ended voice still answers here until the next Play removes it.
float NullAudioBackend::VolumeOf(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    return v ? v->volume : -1.0f;
}

int NullAudioBackend::PlayingCount() const {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [this](const Voice& v) { return IsPlaying(v.id); }));
}

}  // namespace engine
