/*
 * Walks an object along routes from its seeker. Start sets two repeating schedules: one requests a
 * route to the target, the other bends the heading around obstacles. OnPathComplete stores the
 * route, Update turns the current waypoint into nextPointDir, RayCastToDirection turns that into
 * direction, and StateChasing walks along it. Once Die sets _gone, these schedules and Update do
 * nothing more.
 */
#include "enemies/AI.h"

#include "enemies/EnemyEvents.h"
#include "enemies/EnemyFields.h"
#include "enemies/EnemyTarget.h"
#include "enemies/Heading.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldRules.h"

REGISTER_COMPONENT(AI);

namespace {
// The nine steering rays, from the left of the route to its right.
constexpr float kRayAngles[9] = {120, 90, 60, 30, 0, -30, -60, -90, -120};
}  // namespace

void AI::Fields(engine::FieldVisitor& v) {
    PositiveField(v, "nextWayPointDistance", nextWayPointDistance);
    // The wrapper points at the member, so the value read lands in movementSpeed. Unlike the other
    // fields, it may be zero.
    engine::NonNegative<float> speed{&movementSpeed};
    v("movementSpeed", speed);
    PositiveField(v, "detectionRange", detectionRange);
    PositiveField(v, "waitTime", waitTime);
    PositiveField(v, "attackCoolDown", attackCoolDown);
    PositiveField(v, "attackDuration", attackDuration);
    PositiveField(v, "colliderDetactionRadius", colliderDetactionRadius);
}

void AI::Start() {
    // Taken before any slow or boost made after the start, so IncreaseMovementSpeed works on the
    // speed the walker began with.
    BASE_SPEED = movementSpeed;
    seeker = gameObject().GetComponent<engine::Seeker>();
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
    _collider = gameObject().GetComponent<engine::Collider2D>();
    target = EnemyTarget::FindPlayer();
    _rayLayers = engine::Layers::GetMask({"Default", "Wall"});
    // The waypoint buffer is reused by every route, so following routes costs no allocation.
    _waypoints.reserve(128);
    InvokeRepeating([this] { UpdatePath(); }, 0.0f, 0.5f);
    InvokeRepeating([this] { RayCastToDirection(); }, 0.0f, 0.3f);
}

void AI::UpdatePath() {
    if (_gone || !target) return;
    RequestPath(target->transform().position());
}

void AI::RequestPath(engine::Vec3 to) {
    engine::Seeker* s = seeker.Get();
    // A request still pending is left to finish; this one is dropped, and the next scheduled run
    // asks again.
    if (!s || !s->IsDone() || !s->isActiveAndEnabled()) return;
    s->StartPath(transform().position(), to, [this](const engine::Path& route) { OnPathComplete(route); });
}

void AI::OnPathComplete(const engine::Path& route) {
    if (route.error) return;
    _waypoints.assign(route.vectorPath.begin(), route.vectorPath.end());
    _hasPath = true;
    // The new route starts where the walker stood when it asked, so following begins again at its
    // first point.
    currentPathPoint = 0;
}

void AI::Update() {
    if (_gone || !_hasPath) return;
    // Past the last waypoint nextPointDir keeps its last value until a new route resets the index.
    if (currentPathPoint >= static_cast<int>(_waypoints.size())) {
        reachedEnd = true;
        return;
    }
    reachedEnd = false;
    const engine::Vec3 point = _waypoints[static_cast<size_t>(currentPathPoint)];
    const engine::Vec3 here = transform().position();
    const engine::Vec3 to{point.x - here.x, point.y - here.y, point.z - here.z};
    const float length = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    // Standing on the waypoint gives a zero heading instead of a division by zero.
    nextPointDir = length > 0.00001f ? engine::Vec2{to.x / length, to.y / length} : engine::Vec2{};
    const engine::Vec2 body = rb ? rb->position() : heading::Flat(here);
    // Measured in the plane, so a difference in z cannot keep a waypoint from being reached. At
    // most one waypoint is passed per frame.
    if (engine::Vec2::Distance(body, heading::Flat(point)) < nextWayPointDistance) ++currentPathPoint;
}

// Each ray that hits adds a turn to sum, and the average turn is applied to the route heading.
// Hits at 60 and 30 degrees add -120 and -150, so the heading turns by -135, away from them. A hit
// straight ahead alone gives -180, a full turn back. With no hit the route heading is used
// unchanged.
void AI::RayCastToDirection() {
    if (_gone) return;
    const uint32_t mask = _rayLayers;
    const engine::Vec2 origin = ColliderCentre();
    const engine::Collider2D* own = _collider.Get();
    float sum = 0.0f;
    int count = 0;
    for (float a : kRayAngles) {
        const engine::Vec2 ray = heading::Rotate(nextPointDir, a);
        if (ray.SqrMagnitude() == 0.0f) break;  // no heading yet: nothing to steer
        if (!engine::Physics2D::Raycast(origin, ray, colliderDetactionRadius, mask, own)) continue;
        if (a >= 0.0f) {
            sum += a - 180.0f;
        } else if (sum > 0.0f) {
            sum += a + 180.0f;
        } else {
            sum -= a + 180.0f;
        }
        ++count;
    }
    direction = count > 0 ? heading::Unit(heading::Rotate(nextPointDir, sum / static_cast<float>(count)))
                          : nextPointDir;
}

void AI::StateChasing() {
    if (!_hasPath || isStopped) return;
    Walk(direction, movementSpeed);
}

// Must run once per physics step, since the length uses fixedDeltaTime: at speed 4 and a step of
// 0.02 s it moves 0.08 units.
void AI::Walk(engine::Vec2 heading, float speed) {
    const engine::Vec2 step = heading * (speed * engine::Time::fixedDeltaTime);
    if (rb) {
        rb->MovePosition(rb->position() + step);
    } else {
        const engine::Vec3 p = transform().position();
        transform().SetPosition({p.x + step.x, p.y + step.y, p.z});
    }
}

// _gone is set first because the component lives on until the end of the frame and may still be
// called. The pending route request is cancelled because its callback holds this object.
void AI::Die() {
    if (engine::Log::Enabled(engine::LogLevel::Trace)) EnemyEvents::Log(name().c_str(), "dies");
    _gone = true;
    StopAllCoroutines();
    CancelInvoke();
    if (engine::Seeker* s = seeker.Get()) s->CancelCurrentPathRequest();
    engine::Destroy(this);
}

// Takes a share of the current speed, so repeated slows compound: 0.4 turns 4 into 2.4, and again
// into 1.44.
void AI::DecreaseMovementSpeed(float percent) {
    movementSpeed = (1.0f - percent) * movementSpeed;
}

void AI::IncreaseMovementSpeed(float percent) {
    movementSpeed += BASE_SPEED * percent;
}

engine::Vec2 AI::Position() const {
    if (rb) return rb->position();
    return heading::Flat(transform().position());
}

engine::Vec2 AI::ColliderCentre() const {
    if (const engine::Collider2D* c = _collider.Get()) return heading::Flat(c->bounds().center);
    return Position();
}
