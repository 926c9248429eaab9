#pragma once
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// A contact point of a collision, in world units.
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  ///< from the other collider towards this one's side
    float separation = 0.0f;
};

/// What OnCollisionEnter2D, OnCollisionStay2D and OnCollisionExit2D receive. Transient: valid during the
/// call only. An exit carries no contacts and no relative velocity.
struct Collision2D {
    Collider2D* collider = nullptr;       ///< the other collider
    Collider2D* otherCollider = nullptr;  ///< the receiving side's collider
    Rigidbody2D* rigidbody = nullptr;     ///< the other collider's body, or null when static
    Rigidbody2D* otherRigidbody = nullptr;
    Vec2 relativeVelocity;  ///< other's velocity minus this one's: before the impact on enter, now on stay
    std::vector<ContactPoint2D> contacts;

    /// The other collider's object.
    GameObject* gameObject() const;
};

}  // namespace engine
