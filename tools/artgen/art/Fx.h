#pragma once
#include "core/Canvas.h"
#include "core/Figure.h"

namespace artgen {

/// A flickering flame standing on `base`; `frame` picks the flicker (any integer loops every 4).
void DrawFlame(Canvas& img, V2 base, float size, int frame, uint32_t seed = 1, const Ramp& r = pal::Fire);
/// Soft additive light disc.
void DrawGlow(Canvas& img, V2 c, float radius, Rgba colour, float strength = 1);
/// A four-pointed twinkle.
void DrawTwinkle(Canvas& img, int x, int y, int size, Rgba c);
/// Teardrop pointing up (used for flames, drops and leaves).
Shape Teardrop(V2 base, float r, float height, float lean = 0);

}  // namespace artgen
