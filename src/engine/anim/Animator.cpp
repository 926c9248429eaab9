/*
 * Plays an AnimatorController on an object: parameters go in through the setters, and Advance
 * turns them into states, events and property values. For each layer in turn, Advance moves the
 * state's time, fires the clip events passed, takes at most one transition and applies the
 * resulting pose. EnsureBound builds the runtime values and layers from the controller and must
 * run before either is indexed. Event handlers may replace the controller or destroy the animator,
 * so _epoch and a Ref to itself tell the loop when to stop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ControllerField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animatable.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

std::string Listing(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    return list.empty() ? "none" : list;
}

std::vector<std::string> ParameterNames(const AnimatorController& c) {
    std::vector<std::string> names;
    for (const auto& p : c.parameters) names.push_back(p.name);
    return names;
}

// The first name of `names` the controller lacks, as a message; empty when all are there.
std::string Missing(const AnimatorController* c, const std::vector<std::string>& names, bool events,
                    size_t& index) {
    for (index = 0; index < names.size(); ++index) {
        const std::string& n = names[index];
        if (!c)
            return "the animator has no controller to have " + std::string(events ? "event" : "parameter") +
                   " '" + n + "'";
        if (events ? c->HasEvent(n) : c->FindParameter(n) >= 0) continue;
        if (events)
            return "no clip of controller '" + c->name + "' sends event '" + n +
                   "' (events: " + Listing(c->EventNames()) + ")";
        return "controller '" + c->name + "' has no parameter '" + n +
               "' (parameters: " + Listing(ParameterNames(*c)) + ")";
    }
    return {};
}

}  // namespace

/// The "controller" field: a controller by name, checked against the names already declared (an
/// override may change the controller under them).
struct AnimatorControllerField {
    const AnimatorController** controller;
    const std::vector<std::string>* parameters;
    const std::vector<std::string>* events;
};

/// The "parameters" and "events" fields: names checked against the controller read before them.
struct AnimatorExpectedNames {
    std::vector<std::string>* names;
    const AnimatorController* const* controller;
    bool events;
};

template <>
struct FieldIO<AnimatorControllerField> {
    using Asset = FieldIO<const AnimatorController*>;
    static const char* TypeName() { return Asset::TypeName(); }
    static bool Read(const nlohmann::json& j, AnimatorControllerField& f, FieldContext& ctx) {
        const AnimatorController* c = nullptr;
        if (!Asset::Read(j, c, ctx)) return false;
        size_t index = 0;
        // Both lists are checked before the controller is stored, so a failed read leaves the old
        // one in place. Comparing the list's address with f.events tells which kind of name is
        // being checked.
        for (const auto* list : {f.parameters, f.events}) {
            const std::string why = Missing(c, *list, list == f.events, index);
            if (!why.empty()) return ctx.Fail(why), false;
        }
        *f.controller = c;
        return true;
    }
    static void Write(const AnimatorControllerField& f, nlohmann::json& j, FieldContext& ctx) {
        Asset::Write(*f.controller, j, ctx);
    }
};

template <>
struct FieldIO<AnimatorExpectedNames> {
    using List = FieldIO<std::vector<std::string>>;
    static const char* TypeName() { return "list of names"; }
    static bool Read(const nlohmann::json& j, AnimatorExpectedNames& f, FieldContext& ctx) {
        std::vector<std::string> names;
        if (!List::Read(j, names, ctx)) return false;
        size_t index = 0;
        const std::string why = Missing(*f.controller, names, f.events, index);
        if (!why.empty()) {
            // Entering the index makes the error refer to the one wrong name and not to the whole
            // list.
            ctx.EnterIndex(index);
            ctx.Fail(why);
            ctx.LeaveIndex();
            return false;
        }
        *f.names = std::move(names);
        return true;
    }
    static void Write(const AnimatorExpectedNames& f, nlohmann::json& j, FieldContext& ctx) {
        List::Write(*f.names, j, ctx);
    }
};

REGISTER_COMPONENT(Animator);

namespace {

// Also keeps a clip of length 0 from causing a division by zero where times are divided by the
// length.
constexpr float kMinLength = 1.0f / 60.0f;  // a one-frame clip lasts one frame
constexpr int kMaxLoopsPerStep = 8;

// A function-local static is built on first use, so the list exists however early the first
// animator is constructed.
std::vector<Animator*>& Animators() {
    static std::vector<Animator*> all;
    return all;
}

// Matches exactly the prefix, a dot and one letter: "scale.y" with prefix "scale" gives 1, while
// "scale.w" and "scale" give -1.
int Axis(std::string_view p, std::string_view prefix) {
    if (p.size() != prefix.size() + 2 || p.substr(0, prefix.size()) != prefix || p[prefix.size()] != '.')
        return -1;
    const char c = p.back();
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
}

// Returns a reference, so the same helper serves for reading a component and for assigning to it.
float& Component3(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

int ColorChannel(std::string_view p) {
    if (p == "alpha" || p == "color.a") return 3;
    if (p == "color.r") return 0;
    if (p == "color.g") return 1;
    if (p == "color.b") return 2;
    return -1;
}

float& Channel(Color& c, int ch) {
    return ch == 0 ? c.r : ch == 1 ? c.g : ch == 2 ? c.b : c.a;
}

// Looks in a fixed order: transform, active flag, sprite renderer, then the first Animatable that
// knows the name. Returns false when nothing does. WriteProperty uses the same order, so a blended
// value is read from the place it is written to.
bool ReadProperty(GameObject& go, std::string_view p, float& out) {
    Transform& t = go.transform();
    if (int a = Axis(p, "position"); a >= 0) {
        Vec3 v = t.localPosition();
        out = Component3(v, a);
        return true;
    }
    if (int a = Axis(p, "rotation"); a >= 0) {
        Vec3 v = t.localEulerAngles();
        out = Component3(v, a);
        return true;
    }
    if (int a = Axis(p, "scale"); a >= 0) {
        Vec3 v = t.localScale();
        out = Component3(v, a);
        return true;
    }
    if (p == "active") {
        out = go.activeSelf() ? 1.0f : 0.0f;
        return true;
    }
    if (auto* sr = go.GetComponent<SpriteRenderer>()) {
        if (int ch = ColorChannel(p); ch >= 0) {
            out = Channel(sr->color, ch);
            return true;
        }
        if (p.substr(0, 9) == "material.") {
            out = sr->material().GetFloat(p.substr(9));
            return true;
        }
    }
    for (auto& c : go.components())
        if (auto* a = dynamic_cast<Animatable*>(c.get()); a && a->GetAnimatedFloat(p, out)) return true;
    return false;
}

bool WriteProperty(GameObject& go, std::string_view p, float value) {
    Transform& t = go.transform();
    if (int a = Axis(p, "position"); a >= 0) {
        // The whole vector is read, one axis replaced and the vector set again, so the other two
        // axes keep their values.
        Vec3 v = t.localPosition();
        Component3(v, a) = value;
        t.SetLocalPosition(v);
        return true;
    }
    if (int a = Axis(p, "rotation"); a >= 0) {
        Vec3 v = t.localEulerAngles();
        Component3(v, a) = value;
        t.SetLocalEulerAngles(v);
        return true;
    }
    if (int a = Axis(p, "scale"); a >= 0) {
        Vec3 v = t.localScale();
        Component3(v, a) = value;
        t.SetLocalScale(v);
        return true;
    }
    if (p == "active") {
        const bool on = value >= 0.5f;
        // SetActive is called only on a change, since a curve writes this property again on every
        // step.
        if (go.activeSelf() != on) go.SetActive(on);
        return true;
    }
    bool handled = false;
    if (auto* sr = go.GetComponent<SpriteRenderer>()) {
        if (int ch = ColorChannel(p); ch >= 0) {
            Channel(sr->color, ch) = value;
            handled = true;
        } else if (p.substr(0, 9) == "material.") {
            sr->material().SetFloat(p.substr(9), value);
            handled = true;
        }
    }
    if (handled) return true;
    // Unlike the read, a write goes to every Animatable on the object that accepts the name, not
    // just the first.
    for (auto& c : go.components())
        if (auto* a = dynamic_cast<Animatable*>(c.get()); a && a->SetAnimatedFloat(p, value)) handled = true;
    return handled;
}

}  // namespace

Animator::Animator() {
    Animators().push_back(this);
}

Animator::~Animator() {
    auto& v = Animators();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

const std::vector<Animator*>& Animator::All() {
    return Animators();
}

void Animator::Fields(FieldVisitor& v) {
    // The controller must be visited before the two name lists, because they are checked against
    // _controller as it stands after this read. Nothing is rebuilt here; the next EnsureBound
    // notices that _bound differs.
    AnimatorControllerField controller{&_controller, &expectedParameters, &expectedEvents};
    v("controller", controller);
    AnimatorExpectedNames parameters{&expectedParameters, &_controller, false};
    v("parameters", parameters);
    AnimatorExpectedNames events{&expectedEvents, &_controller, true};
    v("events", events);
    v("speed", speed);
    v("updateMode", updateMode);
    v("fireEvents", fireEvents);
}

void Animator::Awake() {
    if (World* w = World::Current()) AnimationSystem::EnsureFor(*w);
    EnsureBound();
}

void Animator::SetController(const AnimatorController* controller) {
    _controller = controller;
    // Forgetting the bound controller makes EnsureBound rebuild even when the same controller is
    // set again, which puts its parameters and states back to their defaults.
    _bound = nullptr;
    EnsureBound();
}

// Rebuilds the runtime data when the controller is no longer the one it was built for. It is const
// and works on mutable state, so getters can call it too. _values and _layers are filled in the
// controller's own order, and the rest of the class relies on sharing its indices.
void Animator::EnsureBound() const {
    if (_bound == _controller) return;
    auto* self = const_cast<Animator*>(this);
    // Tells an Advance or FireEvents further up the call stack that its references into _layers
    // are no longer valid.
    self->_epoch++;
    _bound = _controller;
    _values.clear();
    _layers.clear();
    self->_targets.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters)
        _values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& layer : _controller->layers) {
        LayerRuntime rt;
        // The first layer has full weight whatever its default says; only the layers above it take
        // theirs from the controller.
        rt.weight = _layers.empty() ? 1.0f : layer.defaultWeight;
        self->Enter(rt, layer, layer.defaultState, 0.0f);
        _layers.push_back(rt);
    }
}

void Animator::Warn(std::string_view message) const {
    std::string key(message);
    // Each distinct message is logged once, because the same problem would otherwise be reported
    // on every step.
    if (_warned.insert(key).second) Log::Warning(key);
}

// Gives the index into _values, or -1 with a warning when the name is unknown or has another type.
// A setter called with the wrong type therefore changes nothing.
int Animator::Param(std::string_view name, AnimatorParameterType type) const {
    EnsureBound();
    const int i = _controller ? _controller->FindParameter(name) : -1;
    if (i < 0 || _controller->parameters[static_cast<size_t>(i)].type != type) {
        Warn("Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view n, float v) {
    if (int i = Param(n, AnimatorParameterType::Float); i >= 0) _values[static_cast<size_t>(i)].f = v;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (int i = Param(n, AnimatorParameterType::Int); i >= 0) _values[static_cast<size_t>(i)].i = v;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (int i = Param(n, AnimatorParameterType::Bool); i >= 0) _values[static_cast<size_t>(i)].b = v;
}
void Animator::SetTrigger(std::string_view n) {
    if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) _values[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) _values[static_cast<size_t>(i)].b = false;
}
float Animator::GetFloat(std::string_view n) const {
    int i = Param(n, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<size_t>(i)].f : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
    int i = Param(n, AnimatorParameterType::Int);
    return i >= 0 ? _values[static_cast<size_t>(i)].i : 0;
}
bool Animator::GetBool(std::string_view n) const {
    EnsureBound();
    const int i = _controller ? _controller->FindParameter(n) : -1;
    // Triggers are accepted as well as bools, since both keep their value in `b`; this shows
    // whether a trigger is still waiting to be consumed.
    if (i < 0 || _controller->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Float ||
        _controller->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Int) {
        Warn("Parameter '" + std::string(n) + "' does not exist.");
        return false;
    }
    return _values[static_cast<size_t>(i)].b;
}
bool Animator::HasParameter(std::string_view n) const {
    return _controller && _controller->FindParameter(n) >= 0;
}

int Animator::layerCount() const {
    return _controller ? static_cast<int>(_controller->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return _controller->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (_controller->layers[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    // Layer 0 is the base and cannot be faded. A non-finite weight is dropped here because clamp
    // would let NaN through.
    if (layer <= 0 || layer >= static_cast<int>(_layers.size()) || !std::isfinite(weight)) return;
    _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return 0.0f;
    return layer == 0 ? 1.0f : _layers[static_cast<size_t>(layer)].weight;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureBound();
    if (!_controller) return;
    for (int li = 0; li < layerCount(); ++li) {
        // A negative layer means any: the first layer that has a state of this name plays it, and
        // the search ends there.
        if (layer >= 0 && li != layer) continue;
        const auto& l = _controller->layers[static_cast<size_t>(li)];
        const int s = l.FindState(state);
        if (s < 0) continue;
        Enter(_layers[static_cast<size_t>(li)], l, s, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
        return;
    }
    Warn("Animator on '" + gameObject().name + "': no state '" + std::string(state) + "'");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureBound();
    AnimatorStateInfo info;
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return info;
    const auto& l = _controller->layers[static_cast<size_t>(layer)];
    const auto& rt = _layers[static_cast<size_t>(layer)];
    const auto& st = l.states[static_cast<size_t>(rt.state)];
    info.name = st.name;
    info.length = StateLength(l, rt.state);
    // Not wrapped for loops: 1.25 s into a looping 0.5 s clip gives 2.5, the middle of the third
    // pass.
    info.normalizedTime = rt.time / info.length;
    info.speed = StateSpeed(l, rt.state);
    info.loop = st.clip >= 0 && _controller->clips[static_cast<size_t>(st.clip)].loop;
    return info;
}

float Animator::StateLength(const AnimatorLayer& layer, int state) const {
    const auto& st = layer.states[static_cast<size_t>(state)];
    // A state without a clip counts as one second long, so its normalized time equals its time in
    // seconds.
    if (st.clip < 0) return 1.0f;
    return std::max(_controller->clips[static_cast<size_t>(st.clip)].length, kMinLength);
}

float Animator::StateSpeed(const AnimatorLayer& layer, int state) const {
    const auto& st = layer.states[static_cast<size_t>(state)];
    float s = st.speed;
    // The parameter multiplies the state's own speed: speed 2 with a parameter of 0.5 plays at 1,
    // and a parameter of 0 freezes the state.
    if (st.speedParameter >= 0) s *= _values[static_cast<size_t>(st.speedParameter)].f;
    return s;
}

void Animator::Enter(LayerRuntime& rt, const AnimatorLayer& layer, int state, float normalizedTime) {
    rt.state = state;
    // Normalized time becomes seconds, with negative values taken as 0: 0.5 on a 0.8 s clip starts
    // at 0.4 s.
    rt.time = std::max(0.0f, normalizedTime) * StateLength(layer, state);
    // Makes the next Advance start its event window slightly early, so an event at time 0 is not
    // missed.
    rt.entered = true;
}

// All conditions must hold, and a transition without conditions always passes. Greater and Less
// compare ints as floats, while Equals and NotEqual compare the int value with the threshold
// rounded to the nearest whole number.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = _values[static_cast<size_t>(c.parameter)];
        const auto type = _controller->parameters[static_cast<size_t>(c.parameter)].type;
        const float x = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = x > c.threshold;
                break;
            case ConditionMode::Less:
                ok = x < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only once a transition is chosen, so a trigger that no transition could use yet stays set
// for later steps. Values are shared by the layers, so a layer processed later in the same step no
// longer sees a consumed trigger.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (_controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            _values[static_cast<size_t>(c.parameter)].b = false;
}

// Sends the events with a time after `from` and up to `to`, so adjoining steps neither repeat nor
// skip one. Time that stands still or runs backwards sends nothing. Returns false once a handler
// has destroyed this animator or caused a rebind, and the caller must then stop using its
// references.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || !(to > from)) return true;
    const Ref<Animator> self(this);
    const uint64_t epoch = _epoch;
    auto send = [&](const AnimationEvent& e) {
        if (!AnimationEvents::Send(gameObject(), e))
            Warn("AnimationEvent '" + e.function + "' on animation '" + clip.name + "' has no receiver");
        // `self` is tested first, because _epoch may not be read once the animator is destroyed.
        return self && _epoch == epoch;
    };
    const float len = std::max(clip.length, kMinLength);
    if (!clip.loop) {
        for (const auto& e : clip.events)
            if (e.time > from && e.time <= to && e.time <= len + 1e-6f && !send(e)) return false;
        return true;
    }
    // Each loop's copy of each event, in time order.
    from = std::max(from, to - kMaxLoopsPerStep * len);
    const long long first = static_cast<long long>(std::floor(from / len));
    const long long last = static_cast<long long>(std::floor(to / len));
    for (long long k = first; k <= last; ++k) {
        for (const auto& e : clip.events) {
            if (e.time > len) continue;  // past the end of a loop: never reached
            // Places the event on the unwrapped timeline. With a 0.5 s loop, an event at 0.2 and a
            // step from 0.4 to 1.3, the copies fall at 0.2, 0.7 and 1.2, and the last two are
            // sent.
            const float at = static_cast<float>(k) * len + e.time;
            if (at > from && at <= to && !send(e)) return false;
        }
    }
    return true;
}

GameObject* Animator::Target(const std::string& path) {
    if (path.empty()) return &gameObject();
    auto& ref = _targets[path];
    // Found objects are cached by path. One that was destroyed, or was not found before, is
    // searched for again on the next use.
    if (!ref) {
        Transform* t = transform().Find(path);
        ref = t ? &t->gameObject() : nullptr;
    }
    return ref.Get();
}

// Writes one clip's values at local time `t`. The first layer overwrites; later layers blend with
// what the layers below have just written to the object, so the order of the layers matters.
void Animator::ApplyPose(const AnimationClip& clip, float t, float weight, bool additive, bool first) {
    // Sprites cannot be mixed, so an upper layer replaces them only from half weight on. Stepped
    // curves follow the same rule below.
    if (first || weight >= 0.5f) {
        for (const auto& track : clip.spriteTracks) {
            // Before the track's first key the object keeps the sprite it already has.
            if (track.keys.empty() || t < track.keys.front().first) continue;
            GameObject* go = Target(track.path);
            if (!go) {
                Warn("Animator on '" + gameObject().name + "': no object '" + track.path + "' for clip '" +
                     clip.name + "'");
                continue;
            }
            const Sprite* s = AnimationClip::SpriteAt(track, t);
            if (auto* sr = go->GetComponent<SpriteRenderer>()) {
                sr->sprite = s;
            } else {
                bool handled = false;
                for (auto& c : go->components())
                    if (auto* a = dynamic_cast<Animatable*>(c.get()))
                        handled = a->SetAnimatedSprite(s) || handled;
                if (!handled)
                    Warn("Animator on '" + gameObject().name + "': nothing shows sprites on '" + track.path +
                         "'");
            }
        }
    }
    for (const auto& curve : clip.curves) {
        GameObject* go = Target(curve.path);
        if (!go) {
            Warn("Animator on '" + gameObject().name + "': no object '" + curve.path + "' for clip '" +
                 clip.name + "'");
            continue;
        }
        float value = curve.Evaluate(t);
        if (curve.stepped && !first && weight < 0.5f) continue;
        if (!first && !curve.stepped && (additive || weight < 1.0f)) {
            float current = 0.0f;
            if (!ReadProperty(*go, curve.property, current)) {
                Warn("Animator on '" + gameObject().name + "': nothing takes '" + curve.property + "'");
                continue;
            }
            // With current 2, value 4 and weight 0.5, an additive layer gives 4 and a replacing
            // one gives 3. A replacing layer at full weight skips the read and writes its value
            // directly.
            value = additive ? current + value * weight : current + (value - current) * weight;
        }
        if (!WriteProperty(*go, curve.property, value))
            Warn("Animator on '" + gameObject().name + "': nothing takes '" + curve.property + "' on '" +
                 curve.path + "'");
    }
}

void Animator::Advance(float dt) {
    EnsureBound();
    // Time given to Advance never runs backwards; a negative or non-finite step is ignored. A
    // negative speed can still lower a state's time, which stops at 0.
    if (!_controller || !std::isfinite(dt) || dt < 0.0f) return;
    const uint64_t epoch = _epoch;
    const Ref<Animator> self(this);
    for (size_t li = 0; li < _layers.size(); ++li) {
        const AnimatorLayer& layer = _controller->layers[li];
        LayerRuntime& rt = _layers[li];
        const float weight = li == 0 ? 1.0f : rt.weight;
        const float len = StateLength(layer, rt.state);
        const auto& st = layer.states[static_cast<size_t>(rt.state)];
        const AnimationClip* clip =
            st.clip >= 0 ? &_controller->clips[static_cast<size_t>(st.clip)] : nullptr;
        const float from = rt.entered ? rt.time - 1e-6f : rt.time;
        rt.time = std::max(0.0f, rt.time + dt * speed * StateSpeed(layer, rt.state));
        rt.entered = false;
        // A layer at zero weight keeps its time and transitions running but sends no events and,
        // further down, writes no pose, so it is in step when it is faded in.
        if (clip && fireEvents && weight > 0.0f) {
            if (!FireEvents(*clip, from, rt.time)) return;  // an event changed or removed this animator
        }
        if (!self || _epoch != epoch) return;
        const bool loop = clip && clip->loop;
        const float prevN = from / len, nowN = rt.time / len;
        auto exitReached = [&](float exitTime) {
            // For a held clip, or an exit time of 1 or more, the total time counts: 2.5 on a loop
            // means two and a half passes.
            if (!loop || exitTime >= 1.0f) return nowN >= exitTime;
            // Within a loop the point also counts when the step jumped over it. With exit time 0.9
            // and a step from 0.85 to 1.05 the fraction is only 0.05, but the floors go from -1 to
            // 0, so the exit is taken.
            return nowN - std::floor(nowN) >= exitTime ||
                   std::floor(nowN - exitTime) > std::floor(prevN - exitTime);
        };
        auto tryList = [&](const std::vector<AnimatorTransition>& list) {
            for (const auto& t : list) {
                // A negative target leads to the layer's default state.
                const int to = t.to < 0 ? layer.defaultState : t.to;
                // A transition from any state whose conditions stay true would otherwise restart
                // its own target on every step.
                if (t.from < 0 && !t.canTransitionToSelf && to == rt.state) continue;
                if (t.hasExitTime && !exitReached(t.exitTime)) continue;
                if (!ConditionsHold(t)) continue;
                ConsumeTriggers(t);
                Enter(rt, layer, to, t.offset);
                return true;
            }
            return false;
        };
        // Transitions from any state go before the state's own, and the first that fits wins, so
        // list order is priority. The change is immediate, without a cross-fade.
        if (!tryList(layer.anyStateTransitions))
            tryList(layer.stateTransitions[static_cast<size_t>(rt.state)]);

        // The state is looked up again because a transition may have changed it; the new state's
        // pose then shows in this same step.
        const auto& now = layer.states[static_cast<size_t>(rt.state)];
        if (now.clip < 0 || (li > 0 && weight <= 0.0f)) continue;
        const AnimationClip& shown = _controller->clips[static_cast<size_t>(now.clip)];
        const float length = std::max(shown.length, kMinLength);
        // Loops wrap and other clips hold their end: at 1.3 s a 0.5 s loop shows its pose at 0.3
        // s, while a held clip stays at 0.5 s.
        const float local = shown.loop ? std::fmod(rt.time, length) : std::min(rt.time, shown.length);
        ApplyPose(shown, local, weight, layer.blending == LayerBlending::Additive, li == 0);
        // A pose can switch objects on or off, so the animator is checked again before the next
        // layer is touched.
        if (!self || _epoch != epoch) return;
    }
}

}  // namespace engine
