/*
 * Plays a timeline against the objects of a world. Advance() drives playback: it works out the
 * stretch of time a step covers, hands it to FireKeys(), then moves _time and lets
 * ApplyActivations() show or hide objects. Tracks name their objects by string, which Resolve()
 * turns into objects through bindings first and cached path lookups second. Keys call code that
 * may stop, retarget or destroy the director, so Advance() checks for that after firing them. Live
 * directors are kept in one shared list.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ControllerField.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
REGISTER_COMPONENT(PlayableDirector);

namespace {
// Built on the first call, so a director can register itself whatever the order of static
// initialisation.
std::vector<PlayableDirector*>& Directors() {
    static std::vector<PlayableDirector*> all;
    return all;
}
}  // namespace

PlayableDirector::PlayableDirector() {
    Directors().push_back(this);
}

PlayableDirector::~PlayableDirector() {
    auto& v = Directors();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Returns the live list, not a copy: creating or destroying a director while walking it
// invalidates the iterators.
const std::vector<PlayableDirector*>& PlayableDirector::All() {
    return Directors();
}

void PlayableDirector::Fields(FieldVisitor& v) {
    v("playableAsset", playableAsset);
    v("playOnAwake", playOnAwake);
    v("extrapolationMode", extrapolationMode);
    v("timeUpdateMode", timeUpdateMode);
    v("initialTime", initialTime);
}

void PlayableDirector::Awake() {
    if (World* w = World::Current()) AnimationSystem::EnsureFor(*w);
    _time = initialTime;
}

void PlayableDirector::Start() {
    // The Stopped test leaves alone a director that was played or paused before Start() ran;
    // Play() would resume a paused one.
    if (playOnAwake && playableAsset && _state == PlayState::Stopped) Play();
}

void PlayableDirector::Play(const TimelineAsset* asset) {
    if (asset != playableAsset) {
        // Stop() has to run while playableAsset is still the old one, because EndPlayback() reads
        // the post-playback states from its tracks. Cached targets are dropped with the old asset,
        // while bindings stay.
        if (_state != PlayState::Stopped) Stop();
        playableAsset = asset;
        _targets.clear();
    }
    Play();
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        Log::Warning("PlayableDirector on '" + gameObject().name + "' has no timeline to play");
        return;
    }
    if (_state == PlayState::Playing) return;
    // From Paused, playback carries on at the current time; only a start from Stopped rewinds and
    // takes a new snapshot.
    if (_state == PlayState::Stopped) {
        _time =
            std::clamp(static_cast<double>(initialTime), 0.0, static_cast<double>(playableAsset->duration));
        _fresh = true;
        // The snapshot must be taken before ApplyActivations() changes anything, or Revert would
        // restore a state the timeline itself had set.
        _activeBefore.clear();
        for (const auto& track : playableAsset->tracks)
            if (track.type == TimelineTrackType::Activation)
                if (GameObject* go = Resolve(track.target))
                    _activeBefore.emplace(track.target, go->activeSelf());
    }
    _state = PlayState::Playing;
    ApplyActivations();
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (_state != PlayState::Playing) return;
    _state = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (_state == PlayState::Paused) {
        _state = PlayState::Playing;
        played.Invoke(*this);
    }
}

void PlayableDirector::Stop() {
    if (_state == PlayState::Stopped) return;
    EndPlayback();
    _time = initialTime;
    // Listeners run last, with the state, the objects and _time already settled, so a Play() from
    // a listener is a start from Stopped.
    stopped.Invoke(*this);
}

void PlayableDirector::SetTime(double t) {
    if (!std::isfinite(t)) return;
    _time = std::clamp(t, 0.0, duration());
    // With the flag cleared, a key exactly at t counts as passed: after SetTime(2.0) the next step
    // fires only keys later than 2.0.
    _fresh = false;
    if (_state != PlayState::Stopped) ApplyActivations();
}

void PlayableDirector::SetGenericBinding(const std::string& target, GameObject* object) {
    if (object) {
        _bindings[target] = object;
    } else {
        _bindings.erase(target);
    }
    // Forgets the cached lookup, so that once a binding is removed the path is searched afresh.
    _targets.erase(target);
}

// A binding decides alone: when its Get() gives null, the track's path is not tried. Otherwise the
// path lookup is cached and repeated whenever the cached reference is empty, so an object that
// appears later is still found.
GameObject* PlayableDirector::Resolve(const std::string& target) {
    if (auto b = _bindings.find(target); b != _bindings.end()) return b->second.Get();
    auto& ref = _targets[target];
    if (!ref) {
        if (target.empty()) {
            ref = &gameObject();
        } else if (target.front() == '/') {
            // Drops the slash: "/Manager" searches the current world for "Manager".
            World* w = World::Current();
            ref = w ? w->Find(std::string_view(target).substr(1)) : nullptr;
        } else if (Transform* t = transform().Find(target)) {
            ref = &t->gameObject();
        }
    }
    GameObject* go = ref.Get();
    // insert() reports true only for a new entry, which limits the warning to one per target
    // although failed lookups repeat.
    if (!go && _missing.insert(target).second)
        Log::Warning("Timeline '" + (playableAsset ? playableAsset->name : "") + "': no object '" + target +
                     "'");
    return go;
}

void PlayableDirector::ApplyActivations() {
    if (!playableAsset) return;
    for (const auto& track : playableAsset->tracks) {
        if (track.type != TimelineTrackType::Activation) continue;
        bool on = false;
        // Windows are half-open, so with [1, 3) and [3, 5) the object stays on at exactly 3. A
        // track without windows keeps its object off.
        for (auto& [a, b] : track.activeSpans) on = on || (_time >= a && _time < b);
        if (GameObject* go = Resolve(track.target); go && go->activeSelf() != on) go->SetActive(on);
    }
}

// Fires the keys in (from, to]. Leaving out `from` stops a key on the border of two steps from
// firing twice: steps 1.0 to 1.5 and 1.5 to 2.0 fire a key at 1.5 in the first only.
void PlayableDirector::FireKeys(double from, double to) {
    struct Due {
        double time;
        size_t track, key;
    };
    std::vector<Due> due;
    const auto& tracks = playableAsset->tracks;
    for (size_t ti = 0; ti < tracks.size(); ++ti) {
        const auto& t = tracks[ti];
        for (size_t k = 0; k < t.parameterKeys.size(); ++k)
            if (t.parameterKeys[k].time > from && t.parameterKeys[k].time <= to)
                due.push_back({t.parameterKeys[k].time, ti, k});
        for (size_t k = 0; k < t.signals.size(); ++k)
            if (t.signals[k].time > from && t.signals[k].time <= to)
                due.push_back({t.signals[k].time, ti, k});
    }
    // Keys were gathered track by track, so the stable sort leaves equal times in track order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    const Ref<PlayableDirector> self(this);
    const TimelineAsset* asset = playableAsset;
    for (const Due& d : due) {
        // self is tested first because a key may have destroyed this object, and the other tests
        // read its members. The indices in `due` fit only the asset they were gathered from.
        if (!self || playableAsset != asset || _state == PlayState::Stopped)
            return;  // a key ended the cutscene
        const TimelineTrack& t = tracks[d.track];
        GameObject* go = Resolve(t.target);
        if (!go) continue;
        if (t.type == TimelineTrackType::Animation) {
            const auto& key = t.parameterKeys[d.key];
            Animator* anim = go->GetComponent<Animator>();
            if (!anim) {
                Log::Warning("Timeline '" + asset->name + "': '" + t.target + "' has no Animator");
                continue;
            }
            switch (key.type) {
                case AnimatorParameterType::Float:
                    anim->SetFloat(key.parameter, key.value);
                    break;
                case AnimatorParameterType::Int:
                    anim->SetInteger(key.parameter, static_cast<int>(std::lround(key.value)));
                    break;
                case AnimatorParameterType::Bool:
                    anim->SetBool(key.parameter, key.value != 0.0f);
                    break;
                case AnimatorParameterType::Trigger:
                    anim->SetTrigger(key.parameter);
                    break;
            }
        } else if (t.type == TimelineTrackType::Signal) {
            const auto& e = t.signals[d.key];
            if (!AnimationEvents::Send(*go, e))
                Log::Warning("Timeline '" + asset->name + "': nothing on '" + t.target + "' answers '" +
                             e.function + "'");
        }
    }
}

void PlayableDirector::EndPlayback() {
    _state = PlayState::Stopped;
    if (!playableAsset) return;
    for (const auto& track : playableAsset->tracks) {
        if (track.type != TimelineTrackType::Activation || track.postPlayback == PostPlaybackState::LeaveAsIs)
            continue;
        GameObject* go = Resolve(track.target);
        if (!go) continue;
        bool on = track.postPlayback == PostPlaybackState::Active;
        if (track.postPlayback == PostPlaybackState::Revert) {
            auto it = _activeBefore.find(track.target);
            // No entry means the object could not be resolved when playback began, so there is no
            // state to return to.
            if (it == _activeBefore.end()) continue;
            on = it->second;
        }
        if (go->activeSelf() != on) go->SetActive(on);
    }
}

void PlayableDirector::Advance(float dt) {
    if (_state != PlayState::Playing || !playableAsset || !std::isfinite(dt) || dt < 0) return;
    const double dur = playableAsset->duration;
    // Just after a start the range opens slightly early: from 0 it begins at -1e-9, so a key at 0
    // fires. This holds at speed 0 too, since `to` (0) is above `from`.
    const double from = _fresh ? _time - 1e-9 : _time;
    _fresh = false;
    double to = _time + static_cast<double>(dt) * _speed;
    if (to < 0) to = 0;
    const Ref<PlayableDirector> self(this);
    if (to < dur || dur <= 0.0) {
        if (dur <= 0.0) to = 0.0;
        // A negative speed moves time backwards without firing keys.
        if (to > from) FireKeys(from, to);
        if (!self || _state != PlayState::Playing) return;
        _time = to;
        ApplyActivations();
        if (dur > 0.0) return;
    } else {
        FireKeys(from, dur);
        if (!self || _state != PlayState::Playing) return;
    }
    // Reached the end.
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold:
            // The state stays Playing. Later steps come here again with `from` equal to dur, an
            // empty range, so the last keys do not repeat.
            _time = dur;
            ApplyActivations();
            break;
        case DirectorWrapMode::Loop: {
            // The overshoot carries into the next round: at 9.5 of 10, a step of 0.75 gives to =
            // 10.25 and rest = 0.25. fmod brings a longer overshoot into range, so 23 becomes 3.
            double rest = to - dur;
            if (dur > 0.0) rest = std::fmod(rest, dur);
            _time = 0.0;
            // Starting just below 0 includes keys at 0, which the open lower end would leave out.
            FireKeys(-1e-9, rest);
            if (!self || _state != PlayState::Playing) return;
            _time = rest;
            ApplyActivations();
            break;
        }
        case DirectorWrapMode::None:
            _time = dur;
            // Applied at dur first, so LeaveAsIs tracks keep the state of the final moment;
            // EndPlayback() then settles the others.
            ApplyActivations();
            EndPlayback();
            _time = initialTime;
            stopped.Invoke(*this);
            break;
    }
}

}  // namespace engine
