#pragma once
#include <cstdint>
#include <vector>

#include "enemies/NPCstate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/nav/Path.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Seeker;
}  // namespace engine

/// A path-following walker: asks its seeker for a route to `target` every 0.5 s (never while a request
/// is pending), walks it waypoint by waypoint, and bends its heading away from obstacles with a fan of
/// nine short rays every 0.3 s. The heading holds between two steering runs.
class AI : public engine::Component {
  public:
    EH_COMPONENT(AI)

    /// Base speed, parts and target taken; the route and steering schedules start at once.
    void Start() override;
    /// The waypoint step.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    virtual void UpdatePath();
    /// Walks `direction` at `movementSpeed` while there is a route and the walker is not stopped.
    virtual void StateChasing();
    /// Removes the behaviour (at the end of the frame); its schedules and sequences stop now.
    virtual void Die();
    virtual engine::Vec2 GetDirection() const { return direction; }
    engine::Vec2 GetVelocity() const { return isStopped ? engine::Vec2{} : direction; }
    bool IsStopped() const { return isStopped; }

    void StopMoving() { isStopped = true; }
    void StartMoving() { isStopped = false; }
    /// movementSpeed = (1 - percent) * movementSpeed.
    void DecreaseMovementSpeed(float percent);
    /// movementSpeed += BASE_SPEED * percent.
    void IncreaseMovementSpeed(float percent);

    /// A route answer: an error keeps the previous route; otherwise it replaces it from its first point.
    void OnPathComplete(const engine::Path& route);
    /// The nine steering rays.
    void RayCastToDirection();
    bool HasPath() const { return _hasPath; }
    const std::vector<engine::Vec3>& Waypoints() const { return _waypoints; }

    float nextWayPointDistance = 1.0f;
    float movementSpeed = 4.0f;
    float BASE_SPEED = 4.0f;
    float detectionRange = 7.0f;
    float waitTime = 2.0f;
    float attackCoolDown = 1.2f;
    float attackDuration = 0.5f;
    float colliderDetactionRadius = 0.3f;
    NPCstate state = NPCstate::Waiting;
    int currentPathPoint = 0;
    bool reachedEnd = false;
    engine::Vec2 nextPointDir;
    engine::Vec2 direction;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Seeker> seeker;
    engine::Ref<engine::Rigidbody2D> rb;
    bool isStopped = false;
    bool isAttack = false;
    engine::Ref<engine::Collider2D> _collider;
    engine::Event<> OnAttacked;

  protected:
    /// The body's position, else the object's.
    engine::Vec2 Position() const;
    /// The centre of the own collider's bounds, else the position: rays and distances start there.
    engine::Vec2 ColliderCentre() const;
    /// Asks for a route to `to` when the seeker is idle.
    void RequestPath(engine::Vec3 to);
    /// Moves the body one physics step along `heading` at `speed`.
    void Walk(engine::Vec2 heading, float speed);
    /// True once Die ran: nothing more is done until the component goes.
    bool _gone = false;

  private:
    bool _hasPath = false;
    uint32_t _rayLayers = 0;  // what the steering rays test, looked up once
    std::vector<engine::Vec3> _waypoints;
};
