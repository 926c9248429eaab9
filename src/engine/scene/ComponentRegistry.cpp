/*
 * Keeps one process-wide table from type name to factory, filled by static registrars and searched
 * by name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Created on first use, so it exists for whichever registrar runs first, and never deleted, so it
// outlasts other statics. `std::less<>` allows lookup by string_view without making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    static auto* table = new std::map<std::string, ComponentRegistry::Factory, std::less<>>();
    return *table;
}
}  // namespace

bool ComponentRegistry::Register(std::string name, Factory factory) {
    auto& t = Table();
    if (t.count(name)) {
        Log::Error("Component type registered twice: " + name);
        return false;
    }
    t.emplace(std::move(name), std::move(factory));
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second();
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    // Map nodes stay put when others are inserted and nothing here erases, so this pointer remains
    // valid.
    return it == t.end() ? nullptr : &it->second;
}

bool ComponentRegistry::Has(std::string_view name) {
    return Table().count(name) > 0;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Table()) out.push_back(name);
    return out;
}

}  // namespace engine
