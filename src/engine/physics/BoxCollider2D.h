#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// A rectangle of `size` centred on the offset, turning with its object.
class BoxCollider2D : public Collider2D {
  public:
    EH_COMPONENT(BoxCollider2D)
    Vec2 size() const { return _size; }
    /// Both sides must be positive and finite; otherwise a warning and the call is ignored.
    void SetSize(Vec2 size);
    bool BuildShapes(PhysicsShapeList& out, const char*& why) const override;
    void Fields(FieldVisitor& v) override;

  private:
    Vec2 _size{1.0f, 1.0f};
};

}  // namespace engine
