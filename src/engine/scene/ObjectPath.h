#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Object paths inside a template or scene, as references are written: "" the owner, "Body/Hand" down,
/// ".." up, "/Name" from the root of the tree; "Name[1]" the second child named Name. A path never leaves
/// the tree it was written in.
class ObjectPath {
  public:
    /// The tree a path lives in: one root object, or (scene files) the list of the scene's roots.
    struct Scope {
        GameObject* root = nullptr;
        const std::vector<GameObject*>* sceneRoots = nullptr;
    };

    /// The object `path` names from `owner`, or null.
    static GameObject* Resolve(GameObject& owner, std::string_view path, const Scope& scope);
    /// The path from `from` to `to` inside the scope; false when `to` lies outside it.
    static bool Relative(const GameObject& from, const GameObject& to, const Scope& scope, std::string& out);
    /// A child by one path segment ("Name" or "Name[k]"), or null.
    static GameObject* Child(const GameObject& parent, std::string_view segment);
};

}  // namespace engine
