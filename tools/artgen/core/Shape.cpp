/*
 * Builds filled regions as a bounding box plus a point test, and turns them into pixel masks. The
 * primitives make both parts from their numbers; the operators and transforms wrap copies of
 * existing shapes in a new test, so a composite stays valid after its inputs are gone. A query
 * runs from the outermost shape inwards, and transforms map the point back instead of moving
 * geometry. Rasterise tests only pixels near the box, so a box must never be smaller than its
 * region.
 */
#include "core/Shape.h"

#include <algorithm>

namespace artgen {

// With y pointing down, positive angles turn clockwise on screen: (1, 0) turned by 90 degrees
// about the origin lands on (0, 1), which is below it.
V2 RotateAround(V2 p, V2 pivot, float deg) {
    float a = deg * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    V2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

Shape Circle(V2 c, float r) {
    return {{c.x - r, c.y - r, c.x + r, c.y + r}, [c, r](V2 p) {
                V2 d = p - c;
                return d.x * d.x + d.y * d.y <= r * r;
            }};
}

Shape Ellipse(V2 c, float rx, float ry, float deg) {
    // The larger radius in both directions keeps the box valid for any rotation, at the cost of
    // some extra tests.
    float m = std::max(rx, ry);
    // The angle is negated because the test turns the point back into the ellipse's own axes,
    // where the plain equation holds.
    float a = -deg * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    return {{c.x - m, c.y - m, c.x + m, c.y + m}, [=](V2 p) {
                V2 d = p - c;
                float x = d.x * cs - d.y * sn, y = d.x * sn + d.y * cs;
                return (x * x) / (rx * rx) + (y * y) / (ry * ry) <= 1.0f;
            }};
}

Shape Capsule(V2 a, V2 b, float ra, float rb) {
    float m = std::max(ra, rb);
    Box box{std::min(a.x, b.x) - m, std::min(a.y, b.y) - m, std::max(a.x, b.x) + m, std::max(a.y, b.y) + m};
    return {box, [=](V2 p) {
                V2 ab = b - a, ap = p - a;
                float l2 = ab.x * ab.x + ab.y * ab.y;
                // Position of the nearest point along the segment, 0 at a and 1 at b. When both
                // ends coincide the length is zero, so t stays 0 and the shape is a circle of
                // radius ra.
                float t = l2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / l2, 0.0f, 1.0f) : 0.0f;
                V2 q = a + ab * t;
                float r = ra + (rb - ra) * t;
                V2 d = p - q;
                return d.x * d.x + d.y * d.y <= r * r;
            }};
}

Shape Poly(std::vector<V2> pts) {
    // The box starts inside out so that the first point sets all four sides. With no points it
    // stays that way, and Rasterise then visits no pixels.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (V2 p : pts) {
        box.x0 = std::min(box.x0, p.x), box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x), box.y1 = std::max(box.y1, p.y);
    }
    return {box, [pts = std::move(pts)](V2 p) {
                bool in = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    V2 a = pts[i], b = pts[j];
                    // Even-odd rule: the point is inside if a ray to the right crosses an odd
                    // number of edges. Comparing with > on both ends counts a shared vertex once
                    // and skips horizontal edges, which also keeps the divisor from being zero.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        in = !in;
                }
                return in;
            }};
}

Shape Rect(float x, float y, float w, float h) {
    // The right and bottom sides are exclusive, so two rectangles that share an edge never both
    // claim a pixel.
    return {{x, y, x + w, y + h}, [=](V2 p) { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }};
}

Shape RoundRect(float x, float y, float w, float h, float r) {
    return {{x, y, x + w, y + h}, [=](V2 p) {
                if (p.x < x || p.y < y || p.x >= x + w || p.y >= y + h) return false;
                // Nearest point of the rectangle inset by r. The radius must not exceed half of w
                // or h, since clamp needs ordered limits. For a 10 by 10 shape at the origin with
                // r = 3, (1, 1) is measured from (3, 3): 8 <= 9, so it is inside, while (0.5, 0.5)
                // gives 12.5 and is cut off.
                float cx = std::clamp(p.x, x + r, x + w - r), cy = std::clamp(p.y, y + r, y + h - r);
                float dx = p.x - cx, dy = p.y - cy;
                return dx * dx + dy * dy <= r * r;
            }};
}

Shape Arc(V2 c, float r0, float r1, float a0, float a1) {
    return {{c.x - r1, c.y - r1, c.x + r1, c.y + r1}, [=](V2 p) {
                V2 d = p - c;
                float l2 = d.x * d.x + d.y * d.y;
                if (l2 < r0 * r0 || l2 > r1 * r1) return false;
                float a = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
                // atan2 returns -180 to 180, so the angle is shifted by full turns into the range
                // from a0 up to a0 + 360. A sector from 350 to 370 thus accepts a point at 5
                // degrees, which becomes 365.
                float lo = a0, hi = a1;
                while (a < lo) a += 360;
                while (a >= lo + 360) a -= 360;
                return a <= hi;
            }};
}

Shape operator|(const Shape& a, const Shape& b) {
    Box box{std::min(a.box.x0, b.box.x0), std::min(a.box.y0, b.box.y0), std::max(a.box.x1, b.box.x1),
            std::max(a.box.y1, b.box.y1)};
    return {box, [a, b](V2 p) { return a.in(p) || b.in(p); }};
}

Shape operator-(const Shape& a, const Shape& b) {
    // Cutting can only shrink a, so its box still holds the result.
    return {a.box, [a, b](V2 p) { return a.in(p) && !b.in(p); }};
}

Shape operator&(const Shape& a, const Shape& b) {
    // Disjoint boxes can give one with its sides swapped; the combined test decides in any case.
    Box box{std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0), std::min(a.box.x1, b.box.x1),
            std::min(a.box.y1, b.box.y1)};
    return {box, [a, b](V2 p) { return a.in(p) && b.in(p); }};
}

Shape Moved(const Shape& s, V2 d) {
    return {{s.box.x0 + d.x, s.box.y0 + d.y, s.box.x1 + d.x, s.box.y1 + d.y},
            [s, d](V2 p) { return s.in(p - d); }};
}

// The new box encloses the four turned corners of the old one, so it is looser than the shape
// itself and grows further with repeated rotations.
Shape Rotated(const Shape& s, V2 pivot, float deg) {
    V2 corners[4] = {{s.box.x0, s.box.y0}, {s.box.x1, s.box.y0}, {s.box.x0, s.box.y1}, {s.box.x1, s.box.y1}};
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (V2 c : corners) {
        V2 r = RotateAround(c, pivot, deg);
        box.x0 = std::min(box.x0, r.x), box.y0 = std::min(box.y0, r.y);
        box.x1 = std::max(box.x1, r.x), box.y1 = std::max(box.y1, r.y);
    }
    return {box, [s, pivot, deg](V2 p) { return s.in(RotateAround(p, pivot, -deg)); }};
}

// Neither factor may be zero, because the test divides by them. A negative factor mirrors, which
// swaps the box sides: with sx = -1 about x = 10, 12 to 15 becomes 5 to 8, hence the min and max
// below.
Shape Scaled(const Shape& s, V2 pivot, float sx, float sy) {
    V2 a{pivot.x + (s.box.x0 - pivot.x) * sx, pivot.y + (s.box.y0 - pivot.y) * sy};
    V2 b{pivot.x + (s.box.x1 - pivot.x) * sx, pivot.y + (s.box.y1 - pivot.y) * sy};
    Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return {box, [=](V2 p) {
                return s.in({pivot.x + (p.x - pivot.x) / sx, pivot.y + (p.y - pivot.y) / sy});
            }};
}

bool Mask::Empty() const {
    return std::none_of(bits.begin(), bits.end(), [](uint8_t b) { return b != 0; });
}

Mask Rasterise(const Shape& s, int w, int h) {
    Mask m(w, h);
    // One pixel of margin absorbs rounding at the box edges, and the clamp keeps the loops inside
    // the mask when a shape hangs over the border.
    int x0 = std::max(0, int(std::floor(s.box.x0)) - 1), y0 = std::max(0, int(std::floor(s.box.y0)) - 1);
    int x1 = std::min(w - 1, int(std::ceil(s.box.x1)) + 1),
        y1 = std::min(h - 1, int(std::ceil(s.box.y1)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (s.in({x + 0.5f, y + 0.5f})) m.Set(x, y);
    return m;
}

}  // namespace artgen
