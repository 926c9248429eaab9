#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// One system of type T per world, made on first use and added to that world's systems, so any world
/// (the game's, a test's) has it without setting it up. T is made from the World& and calls Forget from
/// its OnWorldTeardown. Only for systems the world itself need not list up front.
template <typename T>
class PerWorld {
  public:
    static T& For(World& world) {
        if (T* t = Find(&world)) return *t;
        auto& all = All();
        all.emplace_back(&world, std::unique_ptr<T>(new T(world)));
        T& t = *all.back().second;
        world.AddSystem(&t);
        return t;
    }
    static T* Find(const World* world) {
        for (auto& [w, t] : All())
            if (w == world) return t.get();
        return nullptr;
    }
    template <typename Fn>
    static void ForEach(Fn fn) {
        for (auto& entry : All()) fn(*entry.second);
    }
    /// Drops the world's system; it is destroyed on return, so call it last.
    static void Forget(World& world) {
        auto& all = All();
        auto it = std::find_if(all.begin(), all.end(), [&](auto& e) { return e.first == &world; });
        if (it == all.end()) return;
        world.RemoveSystem(it->second.get());
        std::unique_ptr<T> gone = std::move(it->second);
        all.erase(it);
    }

  private:
    static std::vector<std::pair<const World*, std::unique_ptr<T>>>& All() {
        static std::vector<std::pair<const World*, std::unique_ptr<T>>> all;
        return all;
    }
};

}  // namespace engine
