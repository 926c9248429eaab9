#pragma once
// How statistics and attributes appear in templates and scenes: a statistic as its base value (a
// number, or {"baseValue": n}); an attribute as an object of its own base and its derived statistics.
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/FieldContext.h"
#include "engine/core/FieldIO.h"
#include "stats/CharacterAttribute.h"
#include "stats/Stat.h"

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

/// Any attribute: {"baseValue": n, "<derived statistic>": n, ...}, every key optional.
template <typename A>
struct engine::FieldIO<A, std::enable_if_t<std::is_base_of_v<CharacterAttribute, A>>> {
    static const char* TypeName() { return "attribute"; }
    static bool Read(const nlohmann::json& j, A& a, FieldContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected an object of statistics"), false;
        const auto derived = a.DerivedStats();
        for (auto it = j.begin(); it != j.end(); ++it) {
            Stat* target = it.key() == "baseValue" ? &a.AttributeStat() : nullptr;
            for (const auto& [name, stat] : derived) {
                if (it.key() == name) target = stat;
            }
            if (!target) return ctx.Fail("unknown statistic '" + it.key() + "'"), false;
            if (!FieldIO<Stat>::Read(*it, *target, ctx)) return false;
        }
        return true;
    }
    static void Write(const A& a, nlohmann::json& j, FieldContext&) {
        j = nlohmann::json::object();
        j["baseValue"] = a.AttributeStat().baseValue;
        // DerivedStats only hands out addresses; nothing is changed here.
        for (const auto& [name, stat] : const_cast<A&>(a).DerivedStats()) j[name] = stat->baseValue;
    }
};
