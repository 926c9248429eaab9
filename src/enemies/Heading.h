#pragma once
#include <cmath>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

/// Small vector helpers the behaviours share: a unit vector that is zero for near-zero lengths, and a
/// turn about the axis out of the screen (positive is counter-clockwise).
namespace heading {

inline engine::Vec2 Unit(engine::Vec2 v) {
    const float m = v.Magnitude();
    return m > 0.00001f ? v / m : engine::Vec2{};
}

inline engine::Vec2 Rotate(engine::Vec2 v, float degrees) {
    const float r = degrees * 0.017453292f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline engine::Vec2 Flat(engine::Vec3 v) {
    return {v.x, v.y};
}

}  // namespace heading
