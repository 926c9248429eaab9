#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::pair<AnimatorUpdateMode, std::string_view> values[] = {
        {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
};

/// What a layer is playing.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  ///< loops counted: 2.5 is halfway through the third loop
    float length = 0.0f;          ///< seconds of the state's clip
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

/// Runs a controller on its object: parameters, one state machine per layer, clips applied to the
/// object and its children, events sent to the object's registered methods. Advanced by the world's
/// animation phase (after Update, before LateUpdate) with game time, or real time in UnscaledTime mode.
///
/// Each advance, per layer: time moves by dt × speed × the state's speed; events whose moment was passed
/// fire (once per loop); then the first transition whose conditions hold — any-state transitions first,
/// then the state's own, in their order — switches state and consumes the triggers it tested; then the
/// pose is applied. Layers are applied in order; a layer above the first blends its numbers by its
/// weight, shows its sprites from weight 0.5, and sends events only while its weight is above 0.
class Animator : public Component {
  public:
    EH_COMPONENT(Animator)
    Animator();
    ~Animator() override;

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool fireEvents = true;

    const AnimatorController* runtimeAnimatorController() const { return _controller; }
    /// Sets the controller and restarts every layer at its default state with default parameters.
    void SetController(const AnimatorController* controller);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    /// -1 when no layer has the name.
    int GetLayerIndex(std::string_view name) const;
    /// Out-of-range layers are ignored; weights clamp to 0..1; the first layer stays at 1.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    /// Jumps to a state at a normalised time (layer -1: the first layer that has the state).
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    /// One animation step of dt seconds (the animation phase calls it; tests may too).
    void Advance(float dt);

    void Awake() override;
    void Fields(FieldVisitor& v) override;

    /// Animators alive, in creation order.
    static const std::vector<Animator*>& All();

  private:
    struct LayerRuntime {
        int state = 0;
        float time = 0.0f;      // seconds in the state
        float prevTime = 0.0f;  // where the last step started
        bool entered = true;    // events at the state's first moment still due
        float weight = 1.0f;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    int Param(std::string_view name, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void Enter(LayerRuntime& rt, const AnimatorLayer& layer, int state, float normalizedTime);
    float StateLength(const AnimatorLayer& layer, int state) const;
    float StateSpeed(const AnimatorLayer& layer, int state) const;
    bool FireEvents(const AnimationClip& clip, float from, float to);
    void ApplyPose(const AnimationClip& clip, float t, float weight, bool additive, bool first);
    GameObject* Target(const std::string& path);
    void Warn(std::string_view message) const;

    void EnsureBound() const;
    const AnimatorController* _controller = nullptr;
    mutable const AnimatorController* _bound = nullptr;
    uint64_t _epoch = 0;  // changes with the controller, so a step interrupted by an event stops
    mutable std::vector<Value> _values;
    mutable std::vector<LayerRuntime> _layers;
    std::unordered_map<std::string, Ref<GameObject>> _targets;
    mutable std::unordered_set<std::string> _warned;
};

}  // namespace engine
