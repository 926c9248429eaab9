/*
 * Supplies one circle from a radius and the base class's offset, in the object's local space.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldRules.h"

namespace engine {

REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0.0f) {
        Log::Warning("CircleCollider2D on '" + gameObject().name + "': radius must be positive; ignored");
        return;
    }
    _radius = radius;
    // Has an effect only while the collider is registered; otherwise the new radius is simply read
    // at the next BuildShapes.
    ShapeChanged();
}

bool CircleCollider2D::BuildShapes(PhysicsShapeList& out, const char*& why) const {
    // Tested again because Fields hands out _radius by pointer, bypassing SetRadius.
    if (!std::isfinite(_radius) || _radius <= 0.0f || !offset().IsFinite()) {
        why = "radius must be positive and finite";
        return false;
    }
    out.push_back(PhysicsShape::Circle(offset(), _radius));
    return true;
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Positive<float> radius{&_radius};
    v("radius", radius);
}

}  // namespace engine
