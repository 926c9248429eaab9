// The desktop icon: a glowing ember in a stone archway on a dusk-purple tile. Drawn per pixel from
// distance fields with 4x4 supersampling, so every size is sharp rather than scaled.
#include <cmath>

#include "art/Art.h"

namespace artgen {
namespace {

float RoundedBox(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - half + radius, qy = std::fabs(y) - half + radius;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// An arch: a box whose top is a half circle; `w` half width, from `bottom` up to `top`.
float Arch(float x, float y, float w, float bottom, float top) {
    const float springs = top + w;  // where the round part begins (y grows downward)
    if (y < springs) return std::sqrt(x * x + (y - springs) * (y - springs)) - w;
    return std::max(std::fabs(x) - w, y - bottom);
}

// A flame: a circle stretched upward into a point, leaning with `sway`.
float Flame(float x, float y, float cx, float cy, float r, float sway) {
    const float dy = y - cy;
    const float lift = dy < 0 ? -dy : 0.0f;
    const float dx = x - cx - sway * lift * lift / r;
    const float rx = r * (dy < 0 ? std::max(0.0f, 1.0f - lift / (2.6f * r)) : 1.0f);
    return std::sqrt(dx * dx + (dy > 0 ? dy * dy : 0.0f)) - rx;
}

Rgba Shade(float u, float v) {
    // u, v in [-1, 1], v downward.
    const Rgba clear{};
    const float tile = RoundedBox(u, v, 0.96f, 0.22f);
    if (tile > 0) return clear;
    // Dusk background, lighter at the top.
    Rgba c = Mix(Hex(0x3b2a52), Hex(0x1a1226), (v + 1) * 0.5f);
    // The stone archway: a thick ring of blocks with a dark hollow inside.
    const float outer = Arch(u, v, 0.62f, 0.78f, -0.78f);
    const float inner = Arch(u, v, 0.40f, 0.78f, -0.52f);
    if (outer < 0 && inner > 0) {
        const float block = std::fmod(std::atan2(v + 0.16f, u) * 4.0f + 20.0f, 1.0f);
        const bool mortar = block < 0.07f || (v > 0.0f && std::fmod(v * 5.0f + 10.0f, 1.0f) < 0.09f);
        c = mortar ? Hex(0x2b2530) : Mix(Hex(0x8d8596), Hex(0x5b5363), (v + 1) * 0.5f);
    }
    if (inner <= 0) c = Mix(Hex(0x120c14), Hex(0x22141a), (v + 0.5f));
    // The floor line under the arch.
    if (v > 0.78f && v < 0.86f && std::fabs(u) < 0.74f) c = Hex(0x4a4250);
    // Ember glow on the inside of the hollow.
    const float gx = u, gy = v - 0.42f;
    const float glow = std::exp(-(gx * gx + gy * gy) * 7.0f);
    if (inner <= 0) c = Mix(c, Hex(0xff7a2a), glow * 0.55f);
    // The ember: three flame tongues, hot core.
    const float outerFlame = std::min({Flame(u, v, 0.0f, 0.52f, 0.2f, 0.4f), Flame(u, v, -0.12f, 0.6f, 0.11f, -0.5f),
                                       Flame(u, v, 0.13f, 0.6f, 0.1f, 0.6f)});
    const float coreFlame = Flame(u, v, 0.0f, 0.58f, 0.1f, 0.3f);
    if (outerFlame < 0) c = Mix(Hex(0xd8431c), Hex(0xff9a2e), std::clamp(-outerFlame * 8.0f, 0.0f, 1.0f));
    if (coreFlame < 0) c = Mix(Hex(0xffc74a), Hex(0xfff2b8), std::clamp(-coreFlame * 12.0f, 0.0f, 1.0f));
    // A thin rim on the tile.
    if (tile > -0.035f) c = Hex(0x0d0910);
    return c;
}

}  // namespace

Canvas DrawAppIcon(int size) {
    Canvas img(size, size);
    constexpr int k = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    const float u = ((x + (i + 0.5f) / k) / size) * 2 - 1;
                    const float v = ((y + (j + 0.5f) / k) / size) * 2 - 1;
                    const Rgba s = Shade(u, v);
                    const float w = s.a / 255.0f;
                    r += s.r * w, g += s.g * w, b += s.b * w, a += w;
                }
            if (a <= 0) continue;
            img.Set(x, y, Rgba{ClampByte(r / a), ClampByte(g / a), ClampByte(b / a), ClampByte(a / (k * k) * 255)});
        }
    return img;
}

}  // namespace artgen
