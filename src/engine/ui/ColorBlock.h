/*
 * Holds a selectable's state tints with their fade settings, and converts them to and from JSON.
 * Reading overlays the members present in the data on the block passed in; writing emits the full
 * set under the same keys. A member added to the struct needs its key in both directions, because
 * reading rejects keys it does not know.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/FieldIO.h"

namespace engine::ui {

/// The tints of a selectable's target graphic by state, multiplied by colorMultiplier and faded in over
/// fadeDuration seconds (unscaled).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    // Compares the floats exactly, member by member, with no tolerance.
    bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine::ui

/// A colour block in data: an object with any of its members (the others keep their defaults).
template <>
struct engine::FieldIO<engine::ui::ColorBlock> {
    static const char* TypeName() { return "colour block"; }
    static bool Read(const nlohmann::json& j, engine::ui::ColorBlock& v, FieldContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected an object of state colours"), false;
        // Members are parsed into a copy, so a failure halfway leaves v as it was. Absent keys
        // keep the value v came in with: {"fadeDuration": 0.2} changes the fade alone, and an
        // empty object succeeds without changing anything.
        engine::ui::ColorBlock out = v;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            bool ok;
            if (k == "normalColor")
                ok = FieldIO<Color>::Read(*it, out.normalColor, ctx);
            else if (k == "highlightedColor")
                ok = FieldIO<Color>::Read(*it, out.highlightedColor, ctx);
            else if (k == "pressedColor")
                ok = FieldIO<Color>::Read(*it, out.pressedColor, ctx);
            else if (k == "selectedColor")
                ok = FieldIO<Color>::Read(*it, out.selectedColor, ctx);
            else if (k == "disabledColor")
                ok = FieldIO<Color>::Read(*it, out.disabledColor, ctx);
            else if (k == "colorMultiplier")
                ok = FieldIO<float>::Read(*it, out.colorMultiplier, ctx);
            else if (k == "fadeDuration")
                ok = FieldIO<float>::Read(*it, out.fadeDuration, ctx);
            else
                return ctx.Fail("unknown colour block member '" + k + "'"), false;
            if (!ok) return false;
        }
        v = out;
        return true;
    }
    static void Write(const engine::ui::ColorBlock& v, nlohmann::json& j, FieldContext& ctx) {
        // Starting from a fresh object drops whatever j held before. Members equal to their
        // defaults are written too.
        j = nlohmann::json::object();
        FieldIO<Color>::Write(v.normalColor, j["normalColor"], ctx);
        FieldIO<Color>::Write(v.highlightedColor, j["highlightedColor"], ctx);
        FieldIO<Color>::Write(v.pressedColor, j["pressedColor"], ctx);
        FieldIO<Color>::Write(v.selectedColor, j["selectedColor"], ctx);
        FieldIO<Color>::Write(v.disabledColor, j["disabledColor"], ctx);
        j["colorMultiplier"] = v.colorMultiplier;
        j["fadeDuration"] = v.fadeDuration;
    }
};
