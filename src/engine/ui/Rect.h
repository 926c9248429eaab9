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
};

}  // namespace engine::ui
