#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/core/FieldContext.h"
#include "engine/core/FieldIO.h"

namespace engine {

/// Animation controllers in data files by name ("hero" for data/anim/hero.json), null for none. Looked
/// up through the loader's assets ("controller" kind), else the controller library; a name that finds
/// nothing is a load error.
template <>
struct FieldIO<const AnimatorController*> {
    static const char* TypeName() { return "animation controller"; }
    static bool Read(const nlohmann::json& j, const AnimatorController*& v, FieldContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) return ctx.Fail("expected an animation controller name or null"), false;
        const std::string name = j.get<std::string>();
        const void* found = ctx.FindAsset("controller", name);
        if (!found) found = AnimatorControllerLibrary::Instance().Find(name);
        if (!found) return ctx.Fail("missing animation controller '" + name + "'"), false;
        v = static_cast<const AnimatorController*>(found);
        return true;
    }
    static void Write(const AnimatorController* const& v, nlohmann::json& j, FieldContext&) {
        if (v) {
            j = v->name;
        } else {
            j = nullptr;
        }
    }
};

}  // namespace engine
