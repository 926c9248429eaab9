#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "traits/Trait.h"

/// A recruitment list as an editor field: trait names, at least one, every one a trait, of at least three
/// groups (so three traits of distinct groups can always be drawn). Anything else is a load error naming
/// the field.
struct TraitList {
    std::vector<Trait*>* target;
};

template <>
struct engine::FieldIO<TraitList> {
    static const char* TypeName() { return "list of traits"; }
    static bool Read(const nlohmann::json& j, TraitList& f, FieldContext& ctx) {
        std::vector<Trait*> traits;
        if (!FieldIO<std::vector<Trait*>>::Read(j, traits, ctx)) return false;
        if (traits.empty()) return ctx.Fail("names no trait"), false;
        std::set<Trait::TraitType> types;
        for (size_t i = 0; i < traits.size(); ++i) {
            if (!traits[i]) return ctx.Fail("entry " + std::to_string(i) + " names no trait"), false;
            types.insert(traits[i]->Type);
        }
        if (types.size() < 3)
            return ctx.Fail("holds traits of " + std::to_string(types.size()) + " groups; at least 3 are needed"),
                   false;
        *f.target = std::move(traits);
        return true;
    }
    static void Write(const TraitList& f, nlohmann::json& j, FieldContext& ctx) {
        FieldIO<std::vector<Trait*>>::Write(*f.target, j, ctx);
    }
};
