#pragma once
// Effect assets in data files, by asset name (null for none).
#include <string>

#include "effects/Effect.h"
#include "engine/core/FieldContext.h"
#include "engine/core/FieldIO.h"

/// Looked up through the loader's assets of kind "effect"; a name that finds nothing is a load error.
template <>
struct engine::FieldIO<const Effect*> {
    static const char* TypeName() { return "effect"; }
    static bool Read(const nlohmann::json& j, const Effect*& v, FieldContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) return ctx.Fail("expected an effect asset name or null"), false;
        const std::string name = j.get<std::string>();
        const void* found = ctx.FindAsset("effect", name);
        if (!found) return ctx.Fail("missing effect '" + name + "'"), false;
        v = static_cast<const Effect*>(found);
        return true;
    }
    static void Write(const Effect* const& v, nlohmann::json& j, FieldContext& ctx) {
        std::string name = v ? ctx.AssetName("effect", v) : std::string();
        if (name.empty()) {
            j = nullptr;
        } else {
            j = name;
        }
    }
};
