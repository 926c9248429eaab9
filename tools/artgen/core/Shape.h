#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

struct V2 {
    float x = 0, y = 0;
    V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
    V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
    V2 operator*(float k) const { return {x * k, y * k}; }
    float Len() const { return std::sqrt(x * x + y * y); }
};

inline V2 Polar(float len, float deg) {
    float a = deg * 3.14159265f / 180.0f;
    return {len * std::cos(a), len * std::sin(a)};
}
inline V2 Lerp(V2 a, V2 b, float t) {
    return a + (b - a) * t;
}
V2 RotateAround(V2 p, V2 pivot, float deg);

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// A filled region in pixel space (y down). A pixel is covered when its centre is inside.
struct Shape {
    Box box;
    std::function<bool(V2)> in;
};

Shape Circle(V2 c, float r);
Shape Ellipse(V2 c, float rx, float ry, float deg = 0);
/// A segment with round ends whose radius goes from ra at a to rb at b.
Shape Capsule(V2 a, V2 b, float ra, float rb);
inline Shape Capsule(V2 a, V2 b, float r) {
    return Capsule(a, b, r, r);
}
Shape Poly(std::vector<V2> pts);
Shape Rect(float x, float y, float w, float h);
Shape RoundRect(float x, float y, float w, float h, float r);
/// A ring sector between radii r0 and r1 from angle a0 to a1 (degrees, y down, clockwise).
Shape Arc(V2 c, float r0, float r1, float a0, float a1);

Shape operator|(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape Moved(const Shape& s, V2 d);
Shape Rotated(const Shape& s, V2 pivot, float deg);
Shape Scaled(const Shape& s, V2 pivot, float sx, float sy);

/// Coverage of a shape on a w by h grid.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> bits;
    Mask() = default;
    Mask(int w_, int h_) : w(w_), h(h_), bits(size_t(w_) * size_t(h_)) {}
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && bits[size_t(y) * w + x]; }
    void Set(int x, int y, bool v = true) {
        if (x >= 0 && y >= 0 && x < w && y < h) bits[size_t(y) * w + x] = v;
    }
    bool Empty() const;
};

Mask Rasterise(const Shape& s, int w, int h);

}  // namespace artgen
