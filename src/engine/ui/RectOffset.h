/*
 * Holds the padding of a layout group and converts it to and from a JSON object. Reading accepts a
 * partial object, but an unknown member or a bad number rejects it as a whole.
 */
#pragma once
#include "engine/core/FieldIO.h"

namespace engine::ui {

/// Padding inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace engine::ui

/// In data: {"left": 8, "right": 8, "top": 4, "bottom": 4}, any member may be left out.
template <>
struct engine::FieldIO<engine::ui::RectOffset> {
    static const char* TypeName() { return "padding"; }
    static bool Read(const nlohmann::json& j, engine::ui::RectOffset& v, FieldContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected an object with left, right, top, bottom"), false;
        // Works on a copy, so absent members keep their current value and a failure halfway leaves
        // v untouched: with left at 8, reading {"top": 4} keeps left 8 and sets top 4.
        engine::ui::RectOffset out = v;
        for (auto it = j.begin(); it != j.end(); ++it) {
            float* f = it.key() == "left"     ? &out.left
                       : it.key() == "right"  ? &out.right
                       : it.key() == "top"    ? &out.top
                       : it.key() == "bottom" ? &out.bottom
                                              : nullptr;
            if (!f) return ctx.Fail("unknown padding member '" + it.key() + "'"), false;
            if (!FieldIO<float>::Read(*it, *f, ctx)) return false;
        }
        v = out;
        return true;
    }
    static void Write(const engine::ui::RectOffset& v, nlohmann::json& j, FieldContext&) {
        // Writes all four members, zeros included.
        j = {{"left", v.left}, {"right", v.right}, {"top", v.top}, {"bottom", v.bottom}};
    }
};
