#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/NamedDataLibrary.h"
#include "engine/core/EnumNames.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<ConditionMode> {
    static constexpr std::pair<ConditionMode, std::string_view> values[] = {
        {ConditionMode::If, "If"},           {ConditionMode::IfNot, "IfNot"},
        {ConditionMode::Greater, "Greater"}, {ConditionMode::Less, "Less"},
        {ConditionMode::Equals, "Equals"},   {ConditionMode::NotEqual, "NotEqual"}};
};

struct AnimatorCondition {
    int parameter = -1;  ///< index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;  ///< state index; -1 for any state
    int to = -1;    ///< state index; -1 for the layer's default state (exit)
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            ///< normalised time of the source state
    float offset = 0.0f;              ///< normalised start time in the destination
    bool canTransitionToSelf = true;  ///< any-state transitions only
};

struct AnimatorState {
    std::string name;
    int clip = -1;  ///< index into the controller's clips; -1: an empty state
    float speed = 1.0f;
    int speedParameter = -1;  ///< a float parameter multiplying the speed, or -1
};

enum class LayerBlending { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    LayerBlending blending = LayerBlending::Override;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<std::vector<AnimatorTransition>> stateTransitions;  ///< per state, in priority order
    int FindState(std::string_view name) const;
};

/// An animation controller read from data/anim/<name>.json: parameters, clips and layered state
/// machines. Shared and read-only once loaded; each Animator keeps its own parameter values and states.
///
/// {"parameters": [{"name": "Speed", "type": "Float"|"Int"|"Bool"|"Trigger", "default": v}],
///  "clips": {"<clip>": {...see AnimationClip}},
///  "layers": [{"name": "Base", "weight": 1, "blending": "Override"|"Additive", "defaultState": "Idle",
///              "states": [{"name": "Idle", "motion": "<clip>", "speed": 1, "speedParameter": "<float>"}],
///              "transitions": [{"from": "<state>"|"any", "to": "<state>"|"exit",
///                               "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}],
///                               "hasExitTime": false, "exitTime": 1, "offset": 0,
///                               "canTransitionToSelf": true}]}]}
class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view name) const;
    int FindClip(std::string_view name) const;
    /// The functions its clips' events call, each once, in clip then time order.
    std::vector<std::string> EventNames() const;
    /// Whether some clip sends an event calling `function`.
    bool HasEvent(std::string_view function) const;

    /// Reads a controller file; null with `error` naming the file and the JSON path of the fault.
    static std::unique_ptr<AnimatorController> Load(const std::filesystem::path& file, std::string* error);
    static std::unique_ptr<AnimatorController> FromJson(std::string name, const nlohmann::json& j,
                                                        const std::string& where, std::string* error);

  private:
    std::map<std::string, int, std::less<>> _parameterIndex;
};

/// Controllers by name for the whole process: "anim/<name>.json" from the content folders (Resources; a
/// mod wins), after any extra roots (tests, tools; the last added first). Serves the "controller" kind.
class AnimatorControllerLibrary : public NamedDataLibrary<AnimatorController> {
  public:
    static AnimatorControllerLibrary& Instance();

  private:
    AnimatorControllerLibrary() : NamedDataLibrary("animation controller", "anim") {}
};

}  // namespace engine
