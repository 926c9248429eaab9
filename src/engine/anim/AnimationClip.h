#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"

namespace engine {

/// A call made by a clip at a moment of its timeline: the method named `function`, registered with
/// AnimationEvents by a component on the animated object, with optional arguments.
struct AnimationEvent {
    float time = 0.0f;  ///< seconds into the clip
    std::string function;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

/// Sprites shown by one object over time (each key holds until the next).
struct SpriteTrack {
    std::string path;  ///< object below the animator ("" the animator's own)
    std::vector<std::pair<float, const Sprite*>> keys;
};

/// One animated number: a property of an object below the animator over time.
/// Properties: "position.x|y|z", "rotation.z" (also x, y), "scale.x|y|z", "active" (on at >= 0.5),
/// "color.r|g|b|a" and "alpha" of the sprite, "material.<Name>" of the sprite's material, or any name an
/// Animatable component on the object accepts.
struct FloatCurve {
    std::string path;
    std::string property;
    std::vector<std::pair<float, float>> keys;  ///< (time, value), by time
    bool stepped = false;                       ///< hold each key instead of interpolating
    float Evaluate(float t) const;
};

/// A clip: tracks over `length` seconds, looping or held at the end, with events.
class AnimationClip {
  public:
    std::string name;
    float length = 0.0f;
    bool loop = true;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<FloatCurve> curves;
    std::vector<AnimationEvent> events;  ///< by time

    /// Sprite of a track at time t (seconds, already wrapped or clamped); null before the first key.
    static const Sprite* SpriteAt(const SpriteTrack& track, float t);

    /// Reads a clip from JSON. `where` names the file and path for errors; false with `error` set.
    /// {"sheet": "<sheet>", "sequence": "<anim>", "fps": F, "loop": b, "path": ""} shows a sheet's sequence
    /// ("sequence": "<sheet>/<anim>" works too); otherwise
    /// {"length": s, "loop": b, "sprite": {"path": "", "keys": [[t, "<sheet>/<frame>"], ...]},
    ///  "sprites": [...more sprite tracks], "curves": [{"path", "property", "keys": [[t, v], ...],
    ///  "interpolation": "linear"|"constant"}], "events": [{"time", "function", "float", "int", "string"}]}
    static bool FromJson(const nlohmann::json& j, const std::string& where, AnimationClip& out,
                         std::string* error);
};

}  // namespace engine
