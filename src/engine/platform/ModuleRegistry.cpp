/*
 * Collects named factories, typically from static registrars before main, and later runs them to
 * fill a world with systems. The map's key order decides the order of creation, whatever order the
 * registrations came in.
 */
#include "engine/platform/ModuleRegistry.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {
namespace {
// Created on first use, because static registrars in other source files may run before this file's
// own statics are set up.
std::map<std::string, ModuleRegistry::Factory>& Table() {
    static auto* t = new std::map<std::string, ModuleRegistry::Factory>();
    return *t;
}
}  // namespace

bool ModuleRegistry::Register(std::string name, Factory factory) {
    // The factory registered first stays in place.
    if (Table().count(name)) {
        Log::Error("Engine module registered twice: " + name);
        return false;
    }
    Table().emplace(std::move(name), std::move(factory));
    return true;
}

std::vector<std::string> ModuleRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Table()) out.push_back(name);
    return out;
}

std::vector<std::unique_ptr<WorldSystem>> ModuleRegistry::CreateAll(const ModuleContext& context) {
    std::vector<std::unique_ptr<WorldSystem>> systems;
    for (auto& [name, factory] : Table()) {
        auto system = factory(context);
        if (!system) continue;
        // The world gets a plain pointer while the returned vector owns the system; growing the
        // vector moves the owners, not the systems, so the pointer stays valid.
        context.world.AddSystem(system.get());
        systems.push_back(std::move(system));
    }
    return systems;
}

}  // namespace engine
