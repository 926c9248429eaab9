#pragma once
#include "engine/core/Vec2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// One ray hit. Transient: holds a raw collider pointer, valid until the collider goes; do not store.
struct RaycastHit2D {
    Collider2D* collider = nullptr;  ///< null when nothing was hit
    Vec2 point;                      ///< where the ray meets the collider (the origin when it starts inside)
    Vec2 normal;                     ///< surface normal at the point (minus the direction when inside)
    float distance = 0.0f;           ///< from the origin along the ray
    float fraction = 0.0f;           ///< distance / ray length

    explicit operator bool() const { return collider != nullptr; }
    /// The body the collider belongs to, or null for a static collider.
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
