#pragma once
// A world with a scripted random source for the statistics tests.
#include <initializer_list>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/ScriptedDraws.h"

class StatsWorld {
  public:
    explicit StatsWorld(std::initializer_list<double> draws = {}) : _draws(draws) {}

    engine::ScriptedRandom& random() { return _draws.source(); }

    template <typename T>
    T* Spawn(const char* name, const char* tag = "Untagged") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = tag;
        return go->AddComponent<T>();
    }

    /// Runs frames of dt seconds for about `seconds` of game time.
    void Run(float seconds, float dt = 0.02f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }

    engine::World world;

  private:
    engine::ScriptedDraws _draws;
};
