/*
 * Builds a capsule from simple shapes, two end circles and usually a box between them, or from one
 * circle when the size leaves no straight part along the chosen direction.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldRules.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::SetSize(Vec2 size) {
    if (!size.IsFinite() || size.x <= 0.0f || size.y <= 0.0f) {
        Log::Warning("CapsuleCollider2D on '" + gameObject().name + "': size must be positive; ignored");
        return;
    }
    _size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
    _direction = d;
    ShapeChanged();
}

bool CapsuleCollider2D::BuildShapes(PhysicsShapeList& out, const char*& why) const {
    if (!_size.IsFinite() || _size.x <= 0.0f || _size.y <= 0.0f || !offset().IsFinite()) {
        why = "size must be positive and finite";
        return false;
    }
    const bool vertical = _direction == CapsuleDirection2D::Vertical;
    const float along = vertical ? _size.y : _size.x;
    const float across = vertical ? _size.x : _size.y;
    const float r = 0.5f * across;
    const float straight = along - across;  // length of the flat middle
    // The default 0.5 by 1 standing upright has r 0.25 and straight 0.5, so its circles sit 0.25
    // above and below the offset. Laid horizontal, the same size gives straight -0.5 and becomes
    // one circle of radius 0.25.
    if (straight <= 0.0f) {
        out.push_back(PhysicsShape::Circle(offset(), 0.5f * std::min(_size.x, _size.y)));
        return true;
    }
    const Vec2 axis = vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
    const float half = 0.5f * straight;
    // Two end circles and the box between them.
    out.push_back(PhysicsShape::Circle(offset() + axis * half, r));
    out.push_back(PhysicsShape::Circle(offset() - axis * half, r));
    // The circle centres are exactly the straight length apart, so at 0.02 or less the circles
    // nearly coincide and the box would add almost nothing.
    if (straight > 0.02f)
        out.push_back(PhysicsShape::Box(offset(), vertical ? Vec2{r, half} : Vec2{half, r}));
    return true;
}

void CapsuleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Positive<Vec2> size{&_size};
    v("size", size);
    v("direction", _direction);
}

}  // namespace engine
