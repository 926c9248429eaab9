/*
 * Holds a body's settings on the component and passes them to its Box2D body once there is one.
 * Calls that concern motion ask _physics for the b2Body and, when there is none, fall back on a
 * stored member or on the transform. Changes to type, mass, damping or the rotation freeze go
 * through Changed(), which hands the whole component to the physics world. The pointers _physics
 * and _record are not assigned here and can be null. Angles are degrees at this interface and
 * radians inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/FieldRules.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody2D);

namespace {
// Only logs. The setter must return by itself afterwards, or the bad value would still be stored.
bool Refuse(const Rigidbody2D& rb, const char* what) {
    Log::Warning("Rigidbody2D on '" + rb.gameObject().name + "': " + what + "; ignored");
    return false;
}
}  // namespace

// Repeats the removal of OnDisable for a body that is destroyed while _physics is still set.
Rigidbody2D::~Rigidbody2D() {
    if (_physics) _physics->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    // Without a current world the body stays unregistered, and the setters below just store their
    // values.
    if (World* w = World::Current()) PhysicsSystem::For(*w).physics().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (_physics) _physics->RemoveBody(*this);
}

void Rigidbody2D::Changed() {
    if (_physics) _physics->BodyChanged(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    Changed();
}

void Rigidbody2D::SetMass(float mass) {
    // The isfinite test is needed for NaN, which would pass the comparison because NaN <= 0 is
    // false.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Refuse(*this, "mass must be positive");
        return;
    }
    _mass = mass;
    Changed();
}

void Rigidbody2D::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Refuse(*this, "drag must not be negative");
        return;
    }
    _drag = drag;
    Changed();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Refuse(*this, "angular drag must not be negative");
        return;
    }
    _angularDrag = drag;
    Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Changed();
}

Vec2 Rigidbody2D::velocity() const {
    // The simulation changes the speed, so the live body is asked first; _velocity is just the
    // last value set.
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr) {
        b2Vec2 v = b->GetLinearVelocity();
        return {v.x, v.y};
    }
    return _velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!v.IsFinite()) {
        Refuse(*this, "velocity must be finite");
        return;
    }
    _velocity = v;
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr)
        return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Refuse(*this, "angular velocity must be finite");
        return;
    }
    _angularVelocity = degreesPerSecond;
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr)
        b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!force.IsFinite()) {
        Refuse(*this, "force must be finite");
        return;
    }
    // Tested before the queue below, so a push on a kinematic body is dropped and does not
    // reappear if the type later becomes Dynamic.
    if (_bodyType != RigidbodyType2D::Dynamic) return;
    b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr;
    // Before the body exists (or its mass is known) the push waits for it.
    if (!b || (_record && _record->massDirty)) {
        (mode == ForceMode2D::Impulse ? _pendingImpulse : _pendingForce) += force;
        return;
    }
    // The true argument wakes the body; Box2D would otherwise ignore a push on a sleeping one.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!position.IsFinite()) {
        Refuse(*this, "position must be finite");
        return;
    }
    // With no record to carry the request, the object jumps there at once and keeps its z.
    if (!_record) {
        transform().SetPosition({position.x, position.y, transform().position().z});
        return;
    }
    // Just a request: a second call before it is used replaces the target.
    _record->hasMove = true;
    _record->moveTarget.Set(position.x, position.y);
}

Vec2 Rigidbody2D::position() const {
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr) {
        // The transform may have been moved since the last step; it wins until the next sync.
        if (_record->syncedVersion == transform().version()) return {b->GetPosition().x, b->GetPosition().y};
    }
    Vec3 p = transform().position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!position.IsFinite()) {
        Refuse(*this, "position must be finite");
        return;
    }
    transform().SetPosition({position.x, position.y, transform().position().z});
}

float Rigidbody2D::rotation() const {
    return transform().eulerAngles().z;
}

void Rigidbody2D::Sleep() {
    // Box2D also zeroes a body's velocity and forces when it is put to sleep.
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr)
        b->SetAwake(false);
    else
        _sleepRequested = true;
}

void Rigidbody2D::WakeUp() {
    // Cleared in both cases, so an earlier Sleep() made without a body does not linger.
    _sleepRequested = false;
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr) b->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    if (b2Body* b = _physics ? _physics->BodyOf(*this) : nullptr) return !b->IsAwake();
    return _sleepRequested;
}

// Velocities, waiting pushes and the sleep request are not visited, so they count as runtime
// state. The visitor gets the members directly, not through the setters, so nothing here calls
// Changed().
void Rigidbody2D::Fields(FieldVisitor& v) {
    v("bodyType", _bodyType);
    Positive<float> mass{&_mass};
    v("mass", mass);
    NonNegative<float> drag{&_drag}, angularDrag{&_angularDrag};
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("freezeRotation", _freezeRotation);
}

}  // namespace engine
