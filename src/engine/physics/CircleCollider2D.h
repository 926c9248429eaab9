#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// A circle of `radius` around the offset (scaled by the larger axis scale of its object).
class CircleCollider2D : public Collider2D {
  public:
    EH_COMPONENT(CircleCollider2D)
    float radius() const { return _radius; }
    /// Must be positive and finite; otherwise a warning and the call is ignored.
    void SetRadius(float radius);
    bool BuildShapes(PhysicsShapeList& out, const char*& why) const override;
    void Fields(FieldVisitor& v) override;

  private:
    float _radius = 0.5f;
};

}  // namespace engine
