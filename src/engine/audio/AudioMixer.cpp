/*
 * Passes sounds on to one device and keeps a record per voice, so that gains can be recomputed and
 * a channel can be taken from a less important effect. A voice's own volume is stored apart from
 * the bus and duck gains, and a change of gain sends the products again for the whole list. The
 * list is not told when a sound ends, so it is pruned before voices are counted. Without a device,
 * Play returns 0.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SettingsTable.h"

namespace engine {
namespace {

constexpr const char* kKeys[3] = {"MasterVolume", "MusicVolume", "EffectsVolume"};

// A volume that is not finite counts as full, since std::clamp would let NaN through.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

// Voice ids belong to the device that issued them, so the old list is dropped; nothing is stopped
// here.
void AudioMixer::SetDevice(AudioBackend* device) {
    _device = device;
    _voices.clear();
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (Voice& v : _voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

void AudioMixer::Prune() {
    std::erase_if(_voices, [this](const Voice& v) { return !_device || !_device->IsPlaying(v.id); });
}

float AudioMixer::GainOf(AudioGroup group) const {
    const float bus = IsBackground(group) ? _bus[static_cast<size_t>(AudioBus::Music)]
                                          : _bus[static_cast<size_t>(AudioBus::Effects)];
    return _bus[static_cast<size_t>(AudioBus::Master)] * bus * duckLevel();
}

VoiceId AudioMixer::Play(const PlayRequest& request) {
    if (!_device || !request.clip) return 0;
    // Ended voices would otherwise count against the limit and cause a needless steal.
    Prune();
    if (static_cast<int>(_voices.size()) >= _channels) {
        // With effects of priority 10 and 50 filling the pool, an effect of 30 takes the 10, one
        // of 5 is refused, and music of any priority takes the 10.
        Voice* victim = nullptr;
        for (Voice& v : _voices) {
            if (IsBackground(v.group)) continue;
            if (!IsBackground(request.group) && v.priority > request.priority) continue;
            if (!victim || v.priority < victim->priority ||
                (v.priority == victim->priority && v.order < victim->order))
                victim = &v;
        }
        if (!victim) {
            Log::Debug("No free sound channel for a voice of priority " + std::to_string(request.priority));
            return 0;
        }
        // Copied first: erasing moves the vector's elements, and victim points into it.
        const VoiceId stolen = victim->id;
        _device->Stop(stolen);
        std::erase_if(_voices, [stolen](const Voice& v) { return v.id == stolen; });
    }
    PlayRequest r = request;
    r.volume = Clamp01(request.volume) * GainOf(request.group);
    const VoiceId id = _device->Play(r);
    // The stored volume leaves the gains out. At 0.8 with master and bus at 0.5 the device gets
    // 0.2, and Reapply can send 0.4 once master is back at 1.
    if (id) _voices.push_back({id, request.group, request.priority, Clamp01(request.volume), ++_order});
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    if (!_device) return;
    _device->Stop(voice);
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    if (!v || !_device) return;
    v->volume = Clamp01(volume);
    _device->SetVolume(voice, v->volume * GainOf(v->group));
}

void AudioMixer::SetPitch(VoiceId voice, float pitch) {
    if (_device) _device->SetPitch(voice, pitch);
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    return _device && _device->IsPlaying(voice);
}

void AudioMixer::Reapply() {
    if (!_device) return;
    for (const Voice& v : _voices) _device->SetVolume(v.id, v.volume * GainOf(v.group));
}

void AudioMixer::SetBusVolume(AudioBus bus, float volume) {
    const size_t i = static_cast<size_t>(bus);
    // Stored before the table is written, so the subscriber from ApplySettings sees an equal value
    // and skips a second pass.
    _bus[i] = Clamp01(volume);
    Reapply();
    SettingsTable& table = SettingsTable::Main();
    if (!table.Find(kKeys[i])) return;
    if (table.Set(kKeys[i], _bus[i]) && !table.Save()) Log::Warning("Could not save the sound volumes");
}

void AudioMixer::ApplySettings() {
    // Old subscriptions go first, so calling this again leaves one per setting.
    _settings.clear();
    const SettingsTable& table = SettingsTable::Main();
    for (size_t i = 0; i < 3; ++i) {
        _bus[i] = 1.0f;
        if (!table.Find(kKeys[i])) continue;
        _bus[i] = Clamp01(table.GetFloat(kKeys[i]));
        _settings.push_back(table.Subscribe(kKeys[i], [this, i](const SettingValue& v) {
            const float* f = std::get_if<float>(&v);
            if (!f || Clamp01(*f) == _bus[i]) return;  // SetBusVolume has applied it already
            _bus[i] = Clamp01(*f);
            Reapply();
        }));
    }
    Reapply();
}

int AudioMixer::Duck(float level) {
    const int token = ++_nextDuck;
    _ducks[token] = Clamp01(level);
    Reapply();
    return token;
}

void AudioMixer::Unduck(int token) {
    if (_ducks.erase(token)) Reapply();
}

// Ducks of 0.5 and 0.2 give 0.2; removing the second gives 0.5, and having none gives 1.
float AudioMixer::duckLevel() const {
    float level = 1.0f;
    for (const auto& [token, l] : _ducks) level = std::min(level, l);
    return level;
}

void AudioMixer::SetChannelCount(int channels) {
    _channels = std::max(1, channels);
}

int AudioMixer::activeVoices() {
    Prune();
    return static_cast<int>(_voices.size());
}

void AudioMixer::Reset() {
    _voices.clear();
    _ducks.clear();
    _bus[0] = _bus[1] = _bus[2] = 1.0f;
    _channels = kDefaultChannels;
    _settings.clear();
}

}  // namespace engine
