/*
 * Builds a teardrop shape and paints glows, twinkles and flames straight onto a canvas. DrawFlame
 * turns three nested teardrops into masks and colours each pixel by the innermost one covering it,
 * while the glow and the twinkle work on pixels without any shape. Y grows downward, so
 * subtracting from y moves up.
 */
#include "art/Fx.h"

#include <cmath>

#include "core/Rng.h"

namespace artgen {

// Joins a circle resting on `base` to a kite that runs from the tip to both tangent points, so the
// sides meet the circle without a kink. With r 3, height 8 and no lean, centre and tip are 5 apart
// and each side is 4 long.
Shape Teardrop(V2 base, float r, float height, float lean) {
    V2 c{base.x, base.y - r};
    V2 tip{base.x + lean, base.y - height};
    // Tangent points of the circle as seen from the tip.
    V2 d = c - tip;
    // Keeps L above r so the square roots below stay real when the tip falls inside the circle.
    float L = std::max(r + 0.01f, d.Len());
    float a = std::asin(std::min(1.0f, r / L));
    float ang = std::atan2(d.y, d.x);
    V2 t1 = tip + Polar(std::sqrt(L * L - r * r), (ang + a) * 180 / 3.14159265f);
    V2 t2 = tip + Polar(std::sqrt(L * L - r * r), (ang - a) * 180 / 3.14159265f);
    return Circle(c, r) | Poly({tip, t1, c, t2});
}

void DrawGlow(Canvas& img, V2 c, float radius, Rgba colour, float strength) {
    for (int y = int(c.y - radius); y <= int(c.y + radius); ++y)
        for (int x = int(c.x - radius); x <= int(c.x + radius); ++x) {
            float d = std::hypot(x + 0.5f - c.x, y + 0.5f - c.y) / radius;
            if (d >= 1) continue;
            // Banded falloff keeps the pixel-art look instead of a smooth airbrush.
            float k = d < 0.4f ? 0.55f : (d < 0.7f ? 0.32f : 0.14f);
            img.Blend(x, y, WithAlpha(colour, ClampByte(255 * k * strength)));
        }
}

void DrawTwinkle(Canvas& img, int x, int y, int s, Rgba c) {
    img.Set(x, y, Mix(c, Hex(0xffffff), 0.6f));
    // Arms lose a quarter of full alpha per step, so a fifth pixel is already invisible.
    for (int k = 1; k <= s; ++k) {
        Rgba e = WithAlpha(c, ClampByte(255 * (1.0f - 0.25f * (k - 1))));
        img.Blend(x + k, y, e), img.Blend(x - k, y, e), img.Blend(x, y + k, e), img.Blend(x, y - k, e);
    }
}

void DrawFlame(Canvas& img, V2 base, float size, int frame, uint32_t seed, const Ramp& r) {
    // The second modulo makes negative frames wrap too: -1 becomes 3.
    int f = ((frame % 4) + 4) % 4;
    Rng rng(seed * 97 + uint32_t(f));
    float sway = (f == 1 ? 1.0f : f == 3 ? -1.0f : 0.0f) * size * 0.12f;
    float stretch = 1.0f + (f == 2 ? 0.15f : f == 0 ? 0.0f : 0.07f);
    Mask outer = Rasterise(Teardrop(base, size * 0.5f, size * 1.6f * stretch, sway * 1.5f), img.W(), img.H());
    Mask mid = Rasterise(Teardrop(base + V2{0, -size * 0.05f}, size * 0.34f, size * 1.15f * stretch, sway),
                         img.W(), img.H());
    Mask core = Rasterise(Teardrop(base + V2{0, -size * 0.08f}, size * 0.18f, size * 0.65f, sway * 0.5f),
                          img.W(), img.H());
    for (int y = 0; y < img.H(); ++y)
        for (int x = 0; x < img.W(); ++x) {
            if (core.At(x, y))
                img.Set(x, y, r[4]);
            else if (mid.At(x, y))
                img.Set(x, y, r[3]);
            else if (outer.At(x, y))
                img.Set(x, y, r[2]);
            else if (outer.At(x - 1, y) || outer.At(x + 1, y) || outer.At(x, y - 1) || outer.At(x, y + 1))
                img.Set(x, y, r[0]);  // dark ember rim reads like the other outlines
        }
    // A spark or two leaving the tip.
    if (size > 3) {
        // The spark climbs 0.2 of size per frame, while its sideways position is seeded by seed
        // and frame and so repeats.
        int sx = int(base.x + sway * 2 + rng.Range(-size * 0.4f, size * 0.4f)),
            sy = int(base.y - size * (1.8f + 0.2f * f));
        img.Set(sx, sy, r[4]);
    }
}

}  // namespace artgen
