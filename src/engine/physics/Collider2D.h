#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct ColliderRecord;

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above it;
/// without one it is static and follows its own transform. Moving, reparenting, scaling or mirroring
/// the object moves and reshapes the collider at the next physics step or query.
/// Trigger colliders do not push; they report OnTriggerEnter2D/Stay2D/Exit2D to every component of
/// both objects (and of the bodies' objects when those differ) after each physics step. Solid pairs
/// report OnCollisionEnter2D/Stay2D/Exit2D the same way; stay comes from the step after the enter.
/// Disabling, deactivating or destroying either side reports the exits at once. A collider that moves
/// to another body ends its pairs for the old body's object (exit at the next step) and begins them
/// for the new one.
class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    /// Offset of the shape from the object's origin, in the object's local units.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);

    /// The body this collider moves with, or null when it is static.
    Rigidbody2D* attachedRigidbody() const;
    /// World-space box around the collider's current shape (follows the transform at once).
    Bounds bounds() const;
    /// True when the world point lies inside the collider's current shape.
    bool OverlapPoint(Vec2 point) const;
    /// Creation order; breaks ties in query results and orders callbacks.
    uint64_t creationIndex() const { return _serial; }

    /// The collider's outline in its object's local space. False (with `why` set) when its settings
    /// cannot make a shape (the collider then takes no part in physics).
    virtual bool BuildShapes(PhysicsShapeList& out, const char*& why) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void Fields(FieldVisitor& v) override;

  protected:
    /// Subclasses call this when their shape settings change.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    Vec2 _offset;
    bool _isTrigger = false;
    uint64_t _serial;
    ColliderRecord* _record = nullptr;
    PhysicsWorld* _physics = nullptr;  // the physics the collider is registered with
};

}  // namespace engine
