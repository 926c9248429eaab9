#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

template <>
struct EnumNames<CapsuleDirection2D> {
    static constexpr std::pair<CapsuleDirection2D, std::string_view> values[] = {
        {CapsuleDirection2D::Vertical, "Vertical"}, {CapsuleDirection2D::Horizontal, "Horizontal"}};
};

/// A rounded box of `size`: along `direction` the ends are half circles of the other side's width.
/// A capsule whose long side is not the direction's is a circle of the smaller side.
class CapsuleCollider2D : public Collider2D {
  public:
    EH_COMPONENT(CapsuleCollider2D)
    Vec2 size() const { return _size; }
    /// Both sides must be positive and finite; otherwise a warning and the call is ignored.
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D d);
    bool BuildShapes(PhysicsShapeList& out, const char*& why) const override;
    void Fields(FieldVisitor& v) override;

  private:
    Vec2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
