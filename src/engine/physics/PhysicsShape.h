#pragma once
#include <array>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Vec2.h"

namespace engine {

/// A primitive piece of a collider's outline: a circle or a convex polygon (at most 8 points).
struct PhysicsShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vec2 center;       ///< circle centre
    float radius = 0;  ///< circle radius
    std::array<Vec2, 8> points{};
    int count = 0;  ///< polygon points

    static PhysicsShape Circle(Vec2 c, float r) {
        PhysicsShape s;
        s.center = c;
        s.radius = r;
        return s;
    }
    /// Axis-aligned rectangle from its centre and half extents.
    static PhysicsShape Box(Vec2 c, Vec2 half) {
        PhysicsShape s;
        s.kind = Kind::Polygon;
        s.count = 4;
        s.points = {Vec2{c.x - half.x, c.y - half.y}, Vec2{c.x + half.x, c.y - half.y},
                    Vec2{c.x + half.x, c.y + half.y}, Vec2{c.x - half.x, c.y + half.y}};
        return s;
    }
    /// The same shape under an affine map; circles scale by the larger axis scale.
    PhysicsShape Transformed(const Affine2D& m) const {
        PhysicsShape s = *this;
        if (kind == Kind::Circle) {
            s.center = m.Apply(center);
            float sx = Vec2{m.a, m.c}.Magnitude(), sy = Vec2{m.b, m.d}.Magnitude();
            s.radius = radius * (sx > sy ? sx : sy);
        } else {
            for (int i = 0; i < count; ++i) s.points[i] = m.Apply(points[i]);
        }
        return s;
    }
};

using PhysicsShapeList = std::vector<PhysicsShape>;

}  // namespace engine
