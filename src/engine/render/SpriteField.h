#pragma once
#include "engine/core/FieldContext.h"
#include "engine/core/FieldIO.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

/// Sprites in data files by "<sheet>/<frame>" (null for none). Looked up through the loader's assets
/// ("sprite" kind), else the sprite library; a name that finds nothing is a load error.
template <>
struct FieldIO<const Sprite*> {
    static const char* TypeName() { return "sprite"; }
    static bool Read(const nlohmann::json& j, const Sprite*& v, FieldContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_string()) return ctx.Fail("expected a sprite name \"<sheet>/<frame>\" or null"), false;
        const std::string name = j.get<std::string>();
        const void* found = ctx.FindAsset("sprite", name);
        if (!found) found = SpriteLibrary::Instance().FindSprite(name);
        if (!found) return ctx.Fail("missing sprite '" + name + "'"), false;
        v = static_cast<const Sprite*>(found);
        return true;
    }
    static void Write(const Sprite* const& v, nlohmann::json& j, FieldContext&) {
        if (v) {
            j = v->name;
        } else {
            j = nullptr;
        }
    }
};

}  // namespace engine
