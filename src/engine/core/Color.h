/*
 * Builds, multiplies and blends float colours by value, without holding components to the 0..1
 * range except through the inputs it is given.
 */
#pragma once
#include <cstdint>

namespace engine {

/// Linear RGBA colour, components 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Multiplies alpha too, so tinting with white() leaves a colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    // Only rescales, with no gamma conversion: 255 becomes exactly 1.
    static constexpr Color FromRGBA8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        // Limits t so that blending stops at the endpoints: 1.5 acts as 1.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

}  // namespace engine
