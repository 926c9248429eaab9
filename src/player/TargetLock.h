#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "items/TargetLockLink.h"

class PlayerCamera;
class PlayerMovement;

/// Locks the nearest enemy in sight inside its trigger area: marks it with the marker, turns the
/// adventurer toward it (through the movement's lock flag) and leans the camera toward it. A switch to
/// another target waits out `_waitTime`; a wall between drops the lock. Without an adventurer or a
/// camera it waits quietly. The camera leaned is always the current one.
class TargetLock : public engine::Component, public TargetLockLink {
  public:
    EH_COMPONENT(TargetLock)

    const engine::Template* TargetCircle = nullptr;
    engine::Ref<engine::Collider2D> target;
    engine::Ref<PlayerMovement> playerMovement;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Vec3 GetEnemyDir() const { return dir; }
    engine::Vec3 GetDir() const { return dir; }
    /// The target's position, or zero without one.
    engine::Vec3 GetTargetPosition() const;
    /// Planar distance from the target to the lock, or 0 without one.
    float CheckTheDistance() const;
    /// Whether the straight way from the lock to `point` crosses no wall.
    bool IsWayFree(engine::Vec3 point) const;
    engine::GameObject* Marker() const { return current_circle.Get(); }
    float SwitchTimeLeft() const { return _currentTime; }

    // The lock as melee weapons read it.
    bool IsLocked() override;
    engine::Vec2 Direction() override { return {dir.x, dir.y}; }
    float Distance() override { return CheckTheDistance(); }

    static constexpr engine::Vec3 kBasePos{10000.0f, 10000.0f, 0.0f};

  private:
    void Lock(engine::Collider2D& other);
    void Drop();
    engine::Vec3 Centre() const;
    PlayerMovement* Movement();

    engine::Ref<engine::Collider2D> _playerColider;
    engine::Vec3 dir;
    float _waitTime = 0.8f;
    float _currentTime = 0.8f;
    bool _locked = false;
    uint32_t _wallMask = 0;
    engine::Ref<engine::GameObject> current_circle;
    engine::Vec3 _offset{0.0f, -0.45f, 0.0f};
    engine::Vec3 _basePos = kBasePos;
};
