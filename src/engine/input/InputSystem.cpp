/*
 * Keeps one InputSystem per World in a static map keyed by the world's address. The map owns the
 * system and the world gets a raw pointer, so the entry must outlast the world's use of it and
 * goes at teardown.
 */
#include "engine/input/InputSystem.h"

#include <map>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
std::map<const World*, std::unique_ptr<InputSystem>>& Systems() {
    static std::map<const World*, std::unique_ptr<InputSystem>> systems;
    return systems;
}
}  // namespace

void InputSystem::OnInput() {
    Input::BeginFrame();
}

void InputSystem::OnWorldTeardown() {
    auto& systems = Systems();
    for (auto it = systems.begin(); it != systems.end(); ++it) {
        // The system holds no link to its world, so its entry is found by comparing pointers.
        if (it->second.get() == this) {
            auto self = std::move(it->second);  // keep alive until this call returns
            systems.erase(it);
            Input::Reset();
            return;
        }
    }
}

void InputSystem::Install(World& world) {
    auto& systems = Systems();
    if (systems.count(&world)) return;
    // Input is reset only past the check above, so a repeated Install loses nothing.
    Input::Reset();
    auto system = std::make_unique<InputSystem>();
    world.AddSystem(system.get());
    systems.emplace(&world, std::move(system));
}

void InputSystem::InstallOnCurrent() {
    if (World* w = World::Current()) Install(*w);
}

bool InputSystem::IsInstalled(const World& world) {
    return Systems().count(&world) > 0;
}

}  // namespace engine
