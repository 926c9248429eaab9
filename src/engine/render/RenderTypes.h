#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Integer rectangle (pixels): x, y of the top-left corner, width, height.
struct RectInt {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectInt&) const = default;
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    /// Overlap of two rectangles (empty when they do not meet).
    static constexpr RectInt Intersect(RectInt a, RectInt b) {
        int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
        int x1 = (a.x + a.w) < (b.x + b.w) ? a.x + a.w : b.x + b.w;
        int y1 = (a.y + a.h) < (b.y + b.h) ? a.y + a.h : b.y + b.h;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
};

/// Float rectangle: x, y of the top-left corner, width, height (screen pixels or texels).
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectF&) const = default;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

/// Per-draw shading that the material properties turn into: a flash toward a colour, an outline around
/// opaque texels, and an overall fade. All off by default.
struct DrawEffect {
    Color flashColor{1, 1, 1, 1};
    float flashAmount = 0.0f;  ///< 0 none .. 1 the texel's colour fully replaced by flashColor
    Color outlineColor{1, 1, 1, 1};
    int outlineTexels = 0;  ///< outline width in texels around the opaque shape (0: none)
    float fade = 1.0f;      ///< alpha multiplier, 1 opaque .. 0 invisible
    constexpr bool operator==(const DrawEffect&) const = default;
    constexpr bool Plain() const { return flashAmount <= 0.0f && outlineTexels <= 0 && fade >= 1.0f; }
};

/// One vertex of a coloured (optionally textured) triangle, in screen pixels; uv in texels.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Blending of a draw: normal alpha blending, or added light (particles, glows).
enum class BlendMode : uint8_t { Alpha, Additive };

}  // namespace engine
