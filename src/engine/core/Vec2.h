/*
 * Provides a small value type for 2D arithmetic on points, directions and scales. Only the
 * compound assignments modify the vector they are called on; the other operators and helpers
 * return a new value. Dividing by zero yields infinities or NaN, which IsFinite can detect.
 */
#pragma once
#include <cmath>

namespace engine {

/// 2D vector in world units (1 unit = 1 metre = 32 pixels at scale 1).
struct Vec2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares exactly, without tolerance, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Unit vector, or zero for a (near) zero vector.
    Vec2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        // Clamping t keeps the result between a and b instead of extrapolating.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Signed angle from a to b in degrees, counter-clockwise positive.
    static float SignedAngle(Vec2 a, Vec2 b) {
        // Cross product over dot product, so the inputs need not be unit length: (1, 0) to (0, 1)
        // gives atan2(1, 0), which is 90.
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 57.29578f;
    }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 d = target - current;
        float m = d.Magnitude();
        // Returning target itself prevents overshoot and lands exactly. Otherwise (0, 0) towards
        // (3, 4) with maxDelta 2 has distance 5 and gives (1.2, 1.6). The zero test avoids 0 / 0
        // when maxDelta is negative.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
    static constexpr Vec2 right() { return {1, 0}; }
    static constexpr Vec2 up() { return {0, 1}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return {v.x * s, v.y * s};
}

}  // namespace engine
