#pragma once
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

/// An axis-aligned box in world units (z is carried along and always 0 for colliders).
struct Bounds {
    Vec3 center;
    Vec3 size;

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
    bool Contains(Vec2 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    static Bounds FromMinMax(Vec2 lo, Vec2 hi) {
        return {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0.0f}, {hi.x - lo.x, hi.y - lo.y, 0.0f}};
    }
};

}  // namespace engine
