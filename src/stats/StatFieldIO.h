#pragma once
// How statistics and attributes appear in templates and scenes: a statistic as its base value (a
// number, or {"baseValue": n}); an attribute as an object of its own base and its derived statistics,
// every key optional.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/FieldContext.h"
#include "engine/core/FieldIO.h"
#include "stats/AgilityAttribute.h"
#include "stats/IntelligenceAttribute.h"
#include "stats/Stat.h"
#include "stats/StrengthAttribute.h"

template <>
struct engine::FieldIO<Stat> {
    static const char* TypeName() { return "statistic"; }
    static bool Read(const nlohmann::json& j, Stat& v, FieldContext& ctx) {
        const nlohmann::json* base = &j;
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key() != "baseValue")
                    return ctx.Fail("unknown statistic key '" + it.key() + "'"), false;
            }
            auto it = j.find("baseValue");
            if (it == j.end()) return true;
            base = &*it;
        }
        float value = 0.0f;
        if (!FieldIO<float>::Read(*base, value, ctx)) return false;
        v.baseValue = value;
        return true;
    }
    static void Write(const Stat& v, nlohmann::json& j, FieldContext&) { j = v.baseValue; }
};

namespace statfields {

using Entry = std::pair<const char*, Stat*>;

inline bool ReadGroup(const nlohmann::json& j, std::initializer_list<Entry> entries,
                      engine::FieldContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object of statistics"), false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Stat* target = nullptr;
        for (const Entry& e : entries) {
            if (it.key() == e.first) target = e.second;
        }
        if (!target) return ctx.Fail("unknown statistic '" + it.key() + "'"), false;
        if (!engine::FieldIO<Stat>::Read(*it, *target, ctx)) return false;
    }
    return true;
}

inline void WriteGroup(nlohmann::json& j,
                       std::initializer_list<std::pair<const char*, const Stat*>> entries) {
    j = nlohmann::json::object();
    for (const auto& e : entries) j[e.first] = e.second->baseValue;
}

}  // namespace statfields

template <>
struct engine::FieldIO<StrengthAttribute> {
    static const char* TypeName() { return "strength attribute"; }
    static bool Read(const nlohmann::json& j, StrengthAttribute& a, FieldContext& ctx) {
        return statfields::ReadGroup(j,
                                     {{"baseValue", &a.Attribute()},
                                      {"MaxHealth", &a.MaxHealth},
                                      {"DazeResistance", &a.DazeResistance},
                                      {"PoisonResistance", &a.PoisonResistance},
                                      {"BleedResistance", &a.BleedResistance},
                                      {"CritDamage", &a.CritDamage}},
                                     ctx);
    }
    static void Write(const StrengthAttribute& a, nlohmann::json& j, FieldContext&) {
        statfields::WriteGroup(j, {{"baseValue", &a.Attribute()},
                                   {"MaxHealth", &a.MaxHealth},
                                   {"DazeResistance", &a.DazeResistance},
                                   {"PoisonResistance", &a.PoisonResistance},
                                   {"BleedResistance", &a.BleedResistance},
                                   {"CritDamage", &a.CritDamage}});
    }
};

template <>
struct engine::FieldIO<AgilityAttribute> {
    static const char* TypeName() { return "agility attribute"; }
    static bool Read(const nlohmann::json& j, AgilityAttribute& a, FieldContext& ctx) {
        return statfields::ReadGroup(j,
                                     {{"baseValue", &a.Attribute()},
                                      {"MaxStamina", &a.MaxStamina},
                                      {"StaminaRegeniration", &a.StaminaRegeniration},
                                      {"CritChance", &a.CritChance},
                                      {"dodgeChance", &a.dodgeChance}},
                                     ctx);
    }
    static void Write(const AgilityAttribute& a, nlohmann::json& j, FieldContext&) {
        statfields::WriteGroup(j, {{"baseValue", &a.Attribute()},
                                   {"MaxStamina", &a.MaxStamina},
                                   {"StaminaRegeniration", &a.StaminaRegeniration},
                                   {"CritChance", &a.CritChance},
                                   {"dodgeChance", &a.dodgeChance}});
    }
};

template <>
struct engine::FieldIO<IntelligenceAttribute> {
    static const char* TypeName() { return "intelligence attribute"; }
    static bool Read(const nlohmann::json& j, IntelligenceAttribute& a, FieldContext& ctx) {
        return statfields::ReadGroup(j,
                                     {{"baseValue", &a.Attribute()},
                                      {"MaxMana", &a.MaxMana},
                                      {"ManaRegeniration", &a.ManaRegeniration},
                                      {"FireResistance", &a.FireResistance},
                                      {"FreezeResistance", &a.FreezeResistance},
                                      {"CurseResistance", &a.CurseResistance},
                                      {"MagicalCrit", &a.MagicalCrit}},
                                     ctx);
    }
    static void Write(const IntelligenceAttribute& a, nlohmann::json& j, FieldContext&) {
        statfields::WriteGroup(j, {{"baseValue", &a.Attribute()},
                                   {"MaxMana", &a.MaxMana},
                                   {"ManaRegeniration", &a.ManaRegeniration},
                                   {"FireResistance", &a.FireResistance},
                                   {"FreezeResistance", &a.FreezeResistance},
                                   {"CurseResistance", &a.CurseResistance},
                                   {"MagicalCrit", &a.MagicalCrit}});
    }
};
