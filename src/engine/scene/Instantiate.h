#pragma once
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Vec3.h"

namespace engine {

class Template;
class Transform;

/// Builds a template: the root is named "<template root name>(Clone)" and goes under `parent` (or into
/// the active scene). References inside the template point into this copy; Awake and OnEnable run once
/// the whole copy is built. Null (and one logged error naming file and path) for a bad template.
GameObject* Instantiate(const Template* original, Transform* parent = nullptr);
/// The same with the root at a world position and rotation (Euler degrees).
GameObject* Instantiate(const Template* original, Vec3 position, Vec3 rotation, Transform* parent = nullptr);

/// Clones a live object and its subtree (written and read back through the fields): the copy is named
/// "<name>(Clone)"; references inside the original point into the copy, references outside it keep
/// their targets.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject& original, Vec3 position, Vec3 rotation, Transform* parent = nullptr);

namespace detail {
/// The component of the clone that stands where `component` stands in the original.
Component* Counterpart(const Component& component, GameObject& clone);
}  // namespace detail

/// Clones a component's object; returns the clone's matching component.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(T& component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), parent);
    return copy ? dynamic_cast<T*>(detail::Counterpart(component, *copy)) : nullptr;
}
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(T& component, Vec3 position, Vec3 rotation,
                                                        Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), position, rotation, parent);
    return copy ? dynamic_cast<T*>(detail::Counterpart(component, *copy)) : nullptr;
}

}  // namespace engine
