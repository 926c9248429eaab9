/*
 * Registers a collider with the current world's physics while it is enabled, and answers geometry
 * questions about it from its transform. Setters and subclasses report changes through
 * ShapeChanged, which acts only while _physics is set. The bounds and point tests do not go
 * through the physics: they take local shapes from the subclass's BuildShapes and transform them
 * to world space, so they also work on an unregistered collider.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
uint64_t g_nextSerial = 1;
}

Collider2D::Collider2D() : _serial(g_nextSerial++) {}

Collider2D::~Collider2D() {
    // Normally gone at OnDisable; a collider dropped without its teardown must not leave a dangling record.
    if (_physics) _physics->RemoveCollider(*this, false);
}

void Collider2D::OnEnable() {
    // With no current world nothing is registered, and the collider's later change reports do
    // nothing.
    if (World* w = World::Current()) PhysicsSystem::For(*w).physics().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (_physics) _physics->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
    if (_physics) _physics->ColliderChanged(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (!offset.IsFinite()) {
        Log::Warning(std::string(TypeName()) + " on '" + gameObject().name +
                     "': offset must be finite; ignored");
        return;
    }
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // While a record exists it alone decides the body, and a null body there means static. Without
    // one, the search climbs from the collider's own object and passes over inactive or disabled
    // bodies, so a parent's body can answer instead.
    if (_record) return _record->body ? _record->body->rb : nullptr;
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        if (Rigidbody2D* rb = g->GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    PhysicsShapeList shapes;
    const char* why = nullptr;
    const Affine2D& m = transform().World();
    if (!BuildShapes(shapes, why) || shapes.empty()) {
        // Without a shape the result is a box of zero size at the transformed offset, not the
        // infinite limits used below.
        Vec2 p = m.Apply(_offset);
        return Bounds::FromMinMax(p, p);
    }
    // Starts inside out, so the first circle or corner sets all four limits.
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const PhysicsShape& local : shapes) {
        PhysicsShape s = local.Transformed(m);
        if (s.kind == PhysicsShape::Kind::Circle) {
            lo = {std::min(lo.x, s.center.x - s.radius), std::min(lo.y, s.center.y - s.radius)};
            hi = {std::max(hi.x, s.center.x + s.radius), std::max(hi.y, s.center.y + s.radius)};
        } else {
            for (int i = 0; i < s.count; ++i) {
                lo = {std::min(lo.x, s.points[i].x), std::min(lo.y, s.points[i].y)};
                hi = {std::max(hi.x, s.points[i].x), std::max(hi.y, s.points[i].y)};
            }
        }
    }
    return Bounds::FromMinMax(lo, hi);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    PhysicsShapeList shapes;
    const char* why = nullptr;
    if (!point.IsFinite() || !BuildShapes(shapes, why)) return false;
    const Affine2D& m = transform().World();
    for (const PhysicsShape& local : shapes) {
        PhysicsShape s = local.Transformed(m);
        if (s.kind == PhysicsShape::Kind::Circle) {
            // Comparing squares avoids a root; a point exactly on the rim counts as inside.
            if ((point - s.center).SqrMagnitude() <= s.radius * s.radius) return true;
            continue;
        }
        // Inside a convex polygon of either winding: on one side of every edge.
        bool pos = false, neg = false;
        for (int i = 0; i < s.count; ++i) {
            Vec2 a = s.points[i], b = s.points[(i + 1) % s.count];
            // The sign tells on which side of the edge from a to b the point lies. For the square
            // (0,0), (1,0), (1,1), (0,1) and the point (2, 0.5), the first edge gives 0.5 and the
            // second -1, so the point is outside. Zero sets neither flag, which makes points on
            // the outline count as inside.
            float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            pos |= cross > 0.0f;
            neg |= cross < 0.0f;
        }
        if (!(pos && neg)) return true;
    }
    return false;
}

void Collider2D::Fields(FieldVisitor& v) {
    v("offset", _offset);
    v("isTrigger", _isTrigger);
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* Collision2D::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

}  // namespace engine
