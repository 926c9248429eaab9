/*
 * Maps kind names to factories in one table that Register fills and Create and Names read.
 */
#include "effects/EffectKinds.h"

#include <algorithm>
#include <map>

#include "effects/Effect.h"
#include "engine/core/Log.h"

namespace {
std::map<std::string, EffectKinds::Factory, std::less<>>& Table() {
    // Made on first use, so registrars in other files can run in any order during static
    // initialisation; never deleted.
    static auto* table = new std::map<std::string, EffectKinds::Factory, std::less<>>();
    return *table;
}
}  // namespace

bool EffectKinds::Register(std::string name, Factory factory) {
    // A taken name keeps its first factory.
    auto [it, inserted] = Table().try_emplace(name, std::move(factory));
    if (!inserted) engine::Log::Error("Effect kind registered twice: " + name);
    return inserted;
}

std::unique_ptr<Effect> EffectKinds::Create(std::string_view kind) {
    auto it = Table().find(kind);
    if (it == Table().end()) return nullptr;
    return it->second();
}

std::vector<std::string> EffectKinds::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Table()) names.push_back(name);
    return names;
}
