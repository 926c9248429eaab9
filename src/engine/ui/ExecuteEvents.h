#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

/// Delivery of UI events to the components that handle them.
struct ExecuteEvents {
    /// Whether `go` has an active, enabled component implementing H.
    template <typename H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        }
        return false;
    }

    /// The object itself or its nearest ancestor that handles H, or null.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (; go; go = go->parent()) {
            if (CanHandle<H>(go)) return go;
        }
        return nullptr;
    }

    /// Calls `fn(H&)` on every handling component of `go`; true when one was called. Components that
    /// go away during the calls are skipped.
    template <typename H, typename Fn>
    static bool Execute(GameObject* go, Fn&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : go->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
        }
        bool any = false;
        for (auto& r : targets) {
            Component* c = r.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            fn(*dynamic_cast<H*>(c));
            any = true;
        }
        return any;
    }

    /// Execute on the nearest handler at or above `go`; returns the object that handled it, or null.
    template <typename H, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

}  // namespace engine::ui
