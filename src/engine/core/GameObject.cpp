/*
 * Builds the object tree and keeps each object's effective active state in step with its
 * ancestors. Creation hands ownership to the parent's child list or the scene's root list, so
 * callers get a borrowed pointer. Tag and name lookups go to the current world and give null or an
 * empty list without one. SetActive changes one flag, then RefreshActive carries the result down
 * and has the world refresh affected components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    // The Transform enters the list directly, not through Attach, so the world gets no
    // OnComponentAdded call for it from here.
    _transform = t.get();
    t->_gameObject = this;
    _components.push_back(std::move(t));
}

// The Transform was added first, so popping from the back destroys it last.
GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* w = World::Current();
    if (!w) {
        Log::Error("GameObject::Create without a world");
        return nullptr;
    }
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    if (parent) {
        GameObject& p = parent->gameObject();
        raw->_parent = &p;
        raw->_scene = p._scene;
        // A child made under an inactive parent starts inactive in the hierarchy, although its own
        // flag is true.
        raw->_activeInHierarchy = p._activeInHierarchy;
        p._children.push_back(std::move(go));
    } else {
        Scene& s = w->ActiveScene();
        raw->_scene = &s;
        s._roots.push_back(std::move(go));
    }
    return raw;
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name) {
    if (!World::Current()) {
        Log::Error("GameObject::CreateIn without a world");
        return nullptr;
    }
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->_scene = &scene;
    scene._roots.push_back(std::move(go));
    return raw;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* w = World::Current();
    return w ? w->FindWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    World* w = World::Current();
    return w ? w->FindGameObjectsWithTag(tag) : std::vector<GameObject*>{};
}

GameObject* GameObject::Find(std::string_view name) {
    World* w = World::Current();
    return w ? w->Find(name) : nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer " + std::to_string(layer) + " is outside 0-31 on '" + name + "'");
        return;
    }
    _layer = layer;
}

bool GameObject::IsDestroying() const {
    for (const GameObject* g = this; g; g = g->_parent) {
        if (g->_destroying || g->_destroyed) return true;
    }
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set before the world is told, so OnComponentAdded can already reach the object.
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    if (World* w = World::Current()) w->OnComponentAdded(c);
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    // A root counts as having an active parent, so its own flag alone decides.
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // An unchanged result ends the walk, since no descendant can change either: switching off a
    // child of an inactive parent only alters its own flag.
    if (now == _activeInHierarchy) return;
    // Stored before the components are refreshed, so they see the new state.
    _activeInHierarchy = now;
    World* w = World::Current();
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (w) w->RefreshComponent(*_components[i]);
        if (!now && w) {
            _components[i]->StopAllCoroutines();
            _components[i]->CancelInvoke();
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(now);
}

}  // namespace engine
