#pragma once
#include <cmath>

#include "engine/core/Affine2D.h"

namespace engine {

/// Small helpers between transforms and rigid body frames.
struct PhysicsMath {
    /// Direction of the map's x axis, radians: the turn of the body frame that carries the map.
    static float Angle(const Affine2D& m) {
        return (m.a == 0.0f && m.c == 0.0f) ? 0.0f : std::atan2(m.c, m.a);
    }
    /// Inverse of the rigid frame (translation and Angle) of a map: what is left is scale and mirror.
    static Affine2D RigidInverse(const Affine2D& m) {
        const float a = Angle(m), c = std::cos(a), s = std::sin(a);
        Affine2D r;
        r.a = c;
        r.b = s;
        r.c = -s;
        r.d = c;
        r.tx = -(c * m.tx + s * m.ty);
        r.ty = -(-s * m.tx + c * m.ty);
        return r;
    }
    static bool NearlyEqual(const Affine2D& x, const Affine2D& y, float eps = 1e-4f) {
        return std::fabs(x.a - y.a) <= eps && std::fabs(x.b - y.b) <= eps && std::fabs(x.c - y.c) <= eps &&
               std::fabs(x.d - y.d) <= eps && std::fabs(x.tx - y.tx) <= eps && std::fabs(x.ty - y.ty) <= eps;
    }
};

}  // namespace engine
