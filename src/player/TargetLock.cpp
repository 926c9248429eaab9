/*
 * Holds one enemy as the target and drives the marker, the camera's lean and the movement's lock
 * flag from it. OnTriggerStay2D takes or switches targets through Lock and drops one behind a
 * wall; OnTriggerExit2D and FixedUpdate drop one that leaves or vanishes. FixedUpdate also
 * recomputes dir, which Direction hands out. Lock and Drop change the target, _locked and the
 * movement's flag together, so a new path that changes the target needs to go through them.
 */
#include "player/TargetLock.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "player/PlayerCamera.h"
#include "player/PlayerMovement.h"
#include "player/TargetCircle.h"

REGISTER_COMPONENT(TargetLock);

void TargetLock::Start() {
    _playerColider = gameObject().GetComponent<engine::Collider2D>();
    _wallMask = engine::Layers::GetMask({"Wall"});
    Movement();
    TargetLockLink::Register(this);
    // A marker that already exists is reused; only without one is the template instantiated,
    // parked at _basePos.
    if (TargetCircle::Instance) {
        current_circle = &TargetCircle::Instance->gameObject();
    } else if (TargetCircle) {
        current_circle = engine::Instantiate(TargetCircle, _basePos, engine::Vec3{});
    }
}

PlayerMovement* TargetLock::Movement() {
    if (!playerMovement) playerMovement = gameObject().GetComponentInParent<PlayerMovement>();
    return playerMovement.Get();
}

void TargetLock::Update() {
    // Runs down to just below zero and stops. It starts at 0.8, so the first lock waits too, not
    // only a switch.
    if (_currentTime >= 0.0f) _currentTime -= engine::Time::deltaTime;
}

engine::Vec3 TargetLock::Centre() const {
    return _playerColider ? _playerColider->bounds().center : transform().position();
}

bool TargetLock::IsWayFree(engine::Vec3 point) const {
    const engine::Vec3 from = transform().position();
    const engine::Vec2 way{point.x - from.x, point.y - from.y};
    const float distance = way.Magnitude();
    // Dividing by a length this close to zero would give no usable direction, so such a point
    // counts as free.
    if (distance <= 1e-5f) return true;
    return !engine::Physics2D::Raycast({from.x, from.y}, way / distance, distance, _wallMask);
}

void TargetLock::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    engine::Collider2D* locked = target.Get();
    // The held target is only checked for a wall, on each callback and without regard to the
    // switch delay.
    if (locked == &other) {
        if (!IsWayFree(other.transform().position())) Drop();
        return;
    }
    const engine::Vec3 centre = Centre();
    if (locked) {
        const engine::Vec3 p = other.transform().position();
        const engine::Vec3 t = locked->bounds().center;
        const float near = engine::Vec2::Distance({p.x, p.y}, {centre.x, centre.y});
        const float held = engine::Vec2::Distance({t.x, t.y}, {centre.x, centre.y});
        // Only a strictly nearer enemy may take over: with the target at distance 3, one at 2
        // qualifies and one at 3 doesn't, so equal distances can't flip the lock back and forth.
        if (!(near < held)) return;
    }
    // The switch delay first: it spares the ray for every enemy while it runs.
    if (_currentTime > 0.0f) return;
    if (!IsWayFree(other.transform().position())) return;
    Lock(other);
}

void TargetLock::Lock(engine::Collider2D& other) {
    target = &other;
    _locked = true;
    if (PlayerMovement* m = Movement()) m->SetLockMoving(true);
    // Restarts the delay, so the next switch has to wait _waitTime again.
    _currentTime = _waitTime;
}

void TargetLock::Drop() {
    target = nullptr;
    _locked = false;
    if (PlayerMovement* m = Movement()) m->SetLockMoving(false);
}

void TargetLock::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Enemy") && target.Get() == &other) Drop();
}

void TargetLock::FixedUpdate() {
    engine::GameObject* marker = current_circle.Get();
    // Picks up the shared marker if it appeared after Start or the held one is gone.
    if (!marker && TargetCircle::Instance) current_circle = marker = &TargetCircle::Instance->gameObject();
    PlayerCamera* camera = PlayerCamera::Instance.Get();
    if (engine::Collider2D* locked = target.Get()) {
        const engine::Vec3 p = locked->transform().position();
        const engine::Vec3 want = p + _offset;
        if (marker && !(marker->transform().position() == want)) marker->transform().SetPosition(want);
        const engine::Vec3 c = Centre();
        // Normalized, so the lean depends on direction alone: an enemy 3 right and 4 up gives
        // (0.6, 0.8), as does one twice as far.
        if (camera) camera->SetOffset(engine::Vec2{p.x - c.x, p.y - c.y}.Normalized());
        const engine::Vec3 tc = locked->bounds().center;
        const engine::Vec2 to{tc.x - c.x, tc.y - c.y};
        const float length = to.Magnitude();
        // Measured between the two centres, and zero when they coincide, which avoids dividing by
        // zero.
        dir = length < 1e-5f ? engine::Vec3{} : engine::Vec3(to / length);
    } else {
        // _locked outlives a target whose reference has emptied, for example because the enemy was
        // destroyed, and so shows that the movement's flag still has to be cleared. Drop resets
        // it, so this runs once per loss.
        if (_locked) Drop();  // the target went without leaving the area
        if (marker && !(marker->transform().position() == _basePos))
            marker->transform().SetPosition(_basePos);
        if (camera) camera->SetOffset({});
    }
}

void TargetLock::OnDestroy() {
    TargetLockLink::Unregister(this);
    // Reads the reference directly instead of through Movement(), which could start a search of
    // the parents during destruction.
    if (PlayerMovement* m = playerMovement.Get()) m->SetLockMoving(false);
}

bool TargetLock::IsLocked() {
    PlayerMovement* m = Movement();
    return m && m->GetLockMoving();
}

engine::Vec3 TargetLock::GetTargetPosition() const {
    return target ? target->transform().position() : engine::Vec3{};
}

float TargetLock::CheckTheDistance() const {
    if (!target) return 0.0f;
    const engine::Vec3 t = target->transform().position();
    const engine::Vec3 p = transform().position();
    return engine::Vec2::Distance({t.x, t.y}, {p.x, p.y});
}

void TargetLock::Fields(engine::FieldVisitor& v) {
    v("TargetCircle", TargetCircle);
    v("playerMovement", playerMovement);
    v("_waitTime", _waitTime);
}
