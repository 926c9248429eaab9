#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/NamedDataLibrary.h"

namespace engine {

enum class TimelineTrackType { Activation, Animation, Signal };

/// A moment of an animation track: sets one animator parameter.
struct TimelineParameterKey {
    float time = 0.0f;
    std::string parameter;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float value = 0.0f;  ///< float, int (rounded) or bool (non-zero)
};

enum class PostPlaybackState { LeaveAsIs, Active, Inactive, Revert };

/// One track: what it drives (a path below the director's object, or "/Name" for an object anywhere
/// in the world) and its timed content.
struct TimelineTrack {
    TimelineTrackType type = TimelineTrackType::Signal;
    std::string target;
    std::vector<std::pair<float, float>> activeSpans;  ///< activation: [start, end) windows
    PostPlaybackState postPlayback = PostPlaybackState::LeaveAsIs;
    std::vector<TimelineParameterKey> parameterKeys;  ///< animation
    std::vector<AnimationEvent> signals;              ///< method calls on the target
};

/// A cutscene: ordered tracks over `duration` seconds, read from data/timelines/<name>.json:
/// {"duration": s, "tracks": [
///   {"type": "activation", "target": "Guide", "clips": [[start, end], ...], "postPlayback": "LeaveAsIs"},
///   {"type": "animation", "target": "Guide", "keys": [{"time": t, "parameter": "Talk", "bool": true},
///                                                     {"time": t, "trigger": "Wave"}, {"time": t,
///                                                     "parameter": "Speed", "float": 1}, {"time": t,
///                                                     "parameter": "N", "int": 2}]},
///   {"type": "signal", "target": "/Manager", "keys": [{"time": t, "function": "Begin", "string": "..."}]}]}
class TimelineAsset {
  public:
    std::string name;
    float duration = 0.0f;
    std::vector<TimelineTrack> tracks;

    static std::unique_ptr<TimelineAsset> FromJson(std::string name, const nlohmann::json& j,
                                                   const std::string& where, std::string* error);
    static std::unique_ptr<TimelineAsset> Load(const std::filesystem::path& file, std::string* error);
};

/// Timelines by name for the whole process: "timelines/<name>.json" from the content folders (Resources),
/// after any extra roots (the last added first). Serves the "timeline" kind.
class TimelineLibrary : public NamedDataLibrary<TimelineAsset> {
  public:
    static TimelineLibrary& Instance();

  private:
    TimelineLibrary() : NamedDataLibrary("timeline", "timelines") {}
};

}  // namespace engine
