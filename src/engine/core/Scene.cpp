/*
 * Looks up objects by name throughout a scene's tree, inactive ones included.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() = default;

namespace {
// Checks all siblings before descending, so a root named "X" wins over an earlier root's child
// "X".
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (auto& g : list) {
        if (g->name == name) return g.get();
    }
    for (auto& g : list) {
        if (GameObject* found = FindIn(g->children(), name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view name) const {
    return FindIn(_roots, name);
}

}  // namespace engine
