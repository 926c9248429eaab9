/*
 * Applies, composes and inverts 2D maps passed by value, with a default-constructed map acting as
 * the identity.
 */
#pragma once
#include "engine/core/Vec2.h"

namespace engine {

/// 2D affine map: p' = M p + t, M = [a b; c d].
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    // The right operand acts first: (A * B).Apply(p) is A.Apply(B.Apply(p)), up to rounding.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        // A singular matrix has no inverse, so the identity comes back instead of a division by
        // zero.
        if (det == 0.0f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    }
};

}  // namespace engine
