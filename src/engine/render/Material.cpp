/*
 * Turns named values into one DrawEffect, taking each from the overrides first, then from this
 * material, then from a default. Evade and _Fade both multiply into the same fade.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace engine {

DrawEffect Material::ToEffect(const Material* overrides) const {
    auto f = [&](std::string_view name, float fallback) {
        if (overrides && overrides->HasFloat(name)) return overrides->GetFloat(name);
        return GetFloat(name, fallback);
    };
    auto c = [&](std::string_view name, Color fallback) {
        if (overrides && overrides->HasColor(name)) return overrides->GetColor(name);
        return GetColor(name, fallback);
    };
    DrawEffect e;
    const float damaged = std::clamp(f("Damaged", 0.0f), 0.0f, 1.0f);
    const float evade = std::clamp(f("Evade", 0.0f), 0.0f, 1.0f);
    if (evade > 0.0f) {
        // Pale and half see-through: the dodge reads as the body slipping out of the blow.
        e.flashColor = Color{0.78f, 0.88f, 1.0f, 1.0f};
        e.flashAmount = 0.55f * evade;
        e.fade *= 1.0f - 0.45f * evade;
    }
    // A hit replaces the evade tint only when at least as strong: Evade 1 gives 0.55, so Damaged
    // 0.5 stays pale and 0.6 turns white. The evade fade remains either way.
    if (damaged > 0.0f && damaged >= e.flashAmount) {
        e.flashColor = Color{1, 1, 1, 1};
        e.flashAmount = damaged;
    }
    const float thickness = f("_Thickness", 0.0f);
    // Infinity must not reach lround. A thickness of 0.02 is 2.86 texels and gives 3; a tiny one
    // still gives 1.
    if (thickness > 0.0f && std::isfinite(thickness))
        e.outlineTexels = std::clamp(static_cast<int>(std::lround(thickness / 0.007f)), 1, 8);
    e.outlineColor = c("_OutlineColor", Color{1, 1, 1, 1});
    e.fade *= std::clamp(f("_Fade", 1.0f), 0.0f, 1.0f);
    return e;
}

}  // namespace engine
