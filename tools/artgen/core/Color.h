/*
 * Provides the 8-bit colour type and the arithmetic on it: mixing, compositing, glow and
 * conversion to and from HSV. Calculations run in float and return to bytes through ClampByte, so
 * out-of-range results saturate instead of wrapping. Hsv carries no alpha, so a caller converting
 * there and back must pass the alpha to FromHsv itself.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

/// 8-bit straight-alpha colour.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
    // True for any alpha above zero, so a pixel with alpha 1 counts as well.
    constexpr bool Opaque() const { return a > 0; }
};

constexpr Rgba Hex(uint32_t rgb, uint8_t alpha = 255) {
    return Rgba{uint8_t((rgb >> 16) & 0xff), uint8_t((rgb >> 8) & 0xff), uint8_t(rgb & 0xff), alpha};
}

inline uint8_t ClampByte(float v) {
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// Alpha is mixed like the other channels. A t outside 0..1 extrapolates past the two colours until
// the bytes saturate.
inline Rgba Mix(Rgba a, Rgba b, float t) {
    return Rgba{ClampByte(a.r + (b.r - a.r) * t), ClampByte(a.g + (b.g - a.g) * t),
                ClampByte(a.b + (b.b - a.b) * t), ClampByte(a.a + (b.a - a.a) * t)};
}

inline Rgba WithAlpha(Rgba c, uint8_t a) {
    return Rgba{c.r, c.g, c.b, a};
}

/// Source-over compositing of straight-alpha colours.
inline Rgba Over(Rgba dst, Rgba src) {
    // Returning early for an empty destination also keeps oa above zero for the division below.
    if (src.a == 255 || dst.a == 0) return src;
    if (src.a == 0) return dst;
    float sa = src.a / 255.0f, da = dst.a / 255.0f;
    float oa = sa + da * (1 - sa);
    auto ch = [&](uint8_t s, uint8_t d) { return ClampByte((s * sa + d * da * (1 - sa)) / oa); };
    return Rgba{ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), ClampByte(oa * 255)};
}

/// Additive glow, used for fire and magic light.
inline Rgba Add(Rgba dst, Rgba src) {
    float k = src.a / 255.0f;
    // On an empty pixel the source is stored unscaled, because its alpha already carries its
    // strength.
    if (dst.a == 0) return src;
    return Rgba{ClampByte(dst.r + src.r * k), ClampByte(dst.g + src.g * k), ClampByte(dst.b + src.b * k),
                std::max(dst.a, src.a)};
}

struct Hsv {
    float h = 0, s = 0, v = 0;  // h in degrees, s and v in 0..1
};

inline Hsv ToHsv(Rgba c) {
    float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    Hsv o;
    o.v = mx;
    o.s = mx <= 0 ? 0 : d / mx;
    // Greys have no hue; leaving it at 0 avoids dividing by a zero spread.
    if (d <= 0) return o;
    if (mx == r)
        o.h = 60 * std::fmod((g - b) / d + 6, 6.0f);
    else if (mx == g)
        o.h = 60 * ((b - r) / d + 2);
    else
        o.h = 60 * ((r - g) / d + 4);
    return o;
}

inline Rgba FromHsv(Hsv x, uint8_t alpha = 255) {
    // The second fmod handles negative hues: -30 becomes 330, so callers may shift a hue past
    // either end.
    float h = std::fmod(std::fmod(x.h, 360.0f) + 360.0f, 360.0f);
    float s = std::clamp(x.s, 0.0f, 1.0f), v = std::clamp(x.v, 0.0f, 1.0f);
    float c = v * s, hp = h / 60, xx = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = xx;
    else if (hp < 2)
        r = xx, g = c;
    else if (hp < 3)
        g = c, b = xx;
    else if (hp < 4)
        g = xx, b = c;
    else if (hp < 5)
        r = xx, b = c;
    else
        r = c, b = xx;
    return Rgba{ClampByte((r + m) * 255), ClampByte((g + m) * 255), ClampByte((b + m) * 255), alpha};
}

}  // namespace artgen
