/*
 * Small stateless float helpers for clamping, interpolation, stepping, comparison and angles.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

/// Float helpers with the editor's conventions (degrees, clamped lerps).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Equal ends give 0 instead of dividing by zero. Reversed ends work: a = 10, b = 0, v = 2
    // gives 0.8.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a == b ? 0.0f : Clamp01((v - a) / (b - a));
    }
    // Never overshoots: from 0 to 10 in steps of 3 it gives 3, 6, 9, then exactly 10.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // The tolerance grows with the larger magnitude, about 0.0001 near 100, and never falls below
    // 1e-7 so values near zero can still match.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
    }
    /// Angle wrapped to (-180, 180].
    static float WrapAngle(float deg) {
        // fmod keeps the sign, leaving a value between -360 and 360 that one turn can correct: 540
        // gives 180, -190 gives 170, and -180 becomes 180.
        deg = std::fmod(deg, 360.0f);
        if (deg > 180.0f) deg -= 360.0f;
        if (deg <= -180.0f) deg += 360.0f;
        return deg;
    }
};

}  // namespace engine
