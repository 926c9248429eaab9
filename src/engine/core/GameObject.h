#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

/// A scene object: name, tag, layer, active flag, a Transform and components. Owned by its scene (roots)
/// or by its parent (children); components are owned by their object.
class GameObject : public Object {
  public:
    /// Creates an active object in the active scene, or under `parent` (in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Creates an active root object in the given scene (scene loads build off the active scene).
    static GameObject* CreateIn(Scene& scene, std::string name);
    ~GameObject() override;

    /// The first active object with the tag, in the current world's hierarchy order (scenes in load
    /// order, the persistent objects last); null when none or no world.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with the tag, in the same order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// The first active object with the name, in the same order.
    static GameObject* Find(std::string_view name);

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return _layer; }
    /// Layers are 0..31; others are refused with a warning.
    void SetLayer(int layer);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    /// True once Destroy was asked for this object or an ancestor.
    bool IsDestroying() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    /// Adds an already built component (the registry creates components by name).
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    /// Self first, then descendants depth-first in hierarchy order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Self, then each parent up to the root: the nearest. Inactive objects count unless
    /// `includeInactive` is false.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = true) const {
        for (const GameObject* g = this; g; g = g->parent()) {
            if (!includeInactive && !g->_activeInHierarchy) continue;
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    GameObject* parent() const { return _parent; }

  private:
    friend class Transform;
    friend class Scene;
    friend class World;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    bool _destroyed = false;
};

}  // namespace engine
