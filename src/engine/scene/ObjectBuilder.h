#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/Vec3.h"

namespace engine {

class GameObject;
class Scene;
class Template;
class Transform;

/// Turns templates and scene files into live objects. The whole tree is made first, then every field is
/// read (so references may point anywhere in the tree), then Awake and OnEnable run for each component
/// in the order they were added. A fault destroys what was made, before any callback ran.
class ObjectBuilder {
  public:
    struct Options {
        Transform* parent = nullptr;
        /// Where a root without parent goes (default: the active scene).
        Scene* scene = nullptr;
        /// The root's name (default: the template's root name).
        std::optional<std::string> rootName;
        /// World position and rotation (Euler degrees) of the root (default: the template's, local).
        std::optional<Vec3> position, rotation;
        /// References to live objects ("@slot:generation"), for clones in memory.
        bool liveReferences = false;
    };

    /// The template's root object, or null with the fault in `error`.
    static GameObject* Build(const Template& t, const Options& options, LoadError& error);
    /// Makes a scene file's objects roots of `scene`. `beforeAwake` runs once every field is read and
    /// before any Awake (the scene manager unloads the old scene there). False with the fault in `error`
    /// (nothing made is left, `beforeAwake` did not run).
    static bool BuildScene(const Template& t, Scene& scene, LoadError& error,
                           const std::function<void()>& beforeAwake = {},
                           std::vector<GameObject*>* roots = nullptr);
    /// Builds and destroys at once without a callback: meets every fault a build would. Needs a world.
    static bool Validate(const Template& t, LoadError& error);
};

}  // namespace engine
