#pragma once
#include "engine/core/Vec2.h"

namespace engine::ui {

/// A rectangle in a UI element's local space: x, y of its lower-left corner, width, height (y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included, so a point on the border of two touching rectangles hits both.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    /// The axis-aligned rectangle around four points (a rectangle's corners after a transform).
    static constexpr Rect Bounds(const Vec2 (&p)[4]) {
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = q.x < x0 ? q.x : x0;
            x1 = q.x > x1 ? q.x : x1;
            y0 = q.y < y0 ? q.y : y0;
            y1 = q.y > y1 ? q.y : y1;
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine::ui
