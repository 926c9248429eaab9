/*
 * Provides a three-float value type that converts implicitly to and from Vec2, so 2D code accepts
 * it directly. Converting to Vec2 drops z and converting back sets it to 0, so a round trip loses
 * the depth.
 */
#pragma once
#include <cmath>

#include "engine/core/Vec2.h"

namespace engine {

/// 3D vector: positions keep a z, and rotations are Euler angles in degrees (x, y, z).
struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the editor's vectors

    constexpr operator Vec2() const { return {x, y}; }  // NOLINT
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Compares exactly and per component: as rotations, 0 and 360 degrees are different, and a NaN
    // is unequal even to itself.
    constexpr bool operator==(const Vec3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // One bad component is enough to fail; Transform's setters use this to refuse a value.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

}  // namespace engine
