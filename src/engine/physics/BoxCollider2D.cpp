/*
 * Turns a size and the base class's offset into one box shape in local space.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldRules.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider2D);

namespace {
// Box2D needs some thickness; thinner boxes are built this thin.
constexpr float kMinHalf = 0.01f;
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
    if (!size.IsFinite() || size.x <= 0.0f || size.y <= 0.0f) {
        Log::Warning("BoxCollider2D on '" + gameObject().name + "': size must be positive; ignored");
        return;
    }
    _size = size;
    ShapeChanged();
}

bool BoxCollider2D::BuildShapes(PhysicsShapeList& out, const char*& why) const {
    // Tested again because Fields hands out _size by pointer, so a value can arrive without
    // passing SetSize.
    if (!_size.IsFinite() || _size.x <= 0.0f || _size.y <= 0.0f || !offset().IsFinite()) {
        why = "size must be positive and finite";
        return false;
    }
    // The box is given by half sides: a size of 1 by 0.01 gives halves 0.5 and 0.005, and the
    // second is raised to 0.01.
    out.push_back(PhysicsShape::Box(
        offset(), {std::max(_size.x * 0.5f, kMinHalf), std::max(_size.y * 0.5f, kMinHalf)}));
    return true;
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Positive<Vec2> size{&_size};
    v("size", size);
}

}  // namespace engine
