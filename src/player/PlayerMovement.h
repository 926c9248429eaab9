#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Joystick.h"
#include "items/FacingLink.h"
#include "stats/PlayerMovementLink.h"

class EquipmentAnimationHandler;
class JoystickAttack;
class PlayerStat;
class TargetLock;

/// Walks the adventurer from the on-screen joystick (or, in keyboard mode, the keyboard's axes), turns
/// it and its weapon to the facing direction, rolls, and offers the timed control locks used by
/// attacks, abilities and doors.
///
/// Input is read each frame, the body moves each physics step. Several locks may overlap: the first to
/// end starts movement again. The roll's pass-through of the Player and Enemy layers never outlives the
/// adventurer: it is undone when the component is disabled or destroyed.
class PlayerMovement : public engine::Component, public PlayerMovementLink {
  public:
    EH_COMPONENT(PlayerMovement)

    static constexpr float kRollStamina = -4.0f;
    static constexpr float kRollForce = 600.0f;
    /// The two sets of bodies a roll lets pass through each other: the adventurer's and the enemies'.
    static constexpr int kPassLayerA = 8;
    static constexpr int kPassLayerB = 12;

    float movementSpeed = 0.0f;
    float BASE_MOVEMENT_SPEED = 3.5f;
    float BASE_SPEED = 3.5f;
    float ROLL_TIME = 0.4f;
    engine::Ref<engine::Collider2D> PlayerCollider;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::Rigidbody2D> rb2D;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Joystick> joystick;
    bool isControlDisabled = false;
    engine::Ref<EquipmentAnimationHandler> equipmentAnimation;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The facing direction (z 0): where attacks, arrows and spells go.
    engine::Vec3 GetDirection() const { return {_direction.x, _direction.y, 0.0f}; }
    /// Refused while standing, cooling down or stopped; the cooldown starts before the stamina test.
    void Roll();
    void Push(engine::Vec2 force);
    /// A force of power × 100 along the facing direction.
    void PushToDirection(float power);
    /// Stops movement for `time` seconds, then StartMoving.
    void DisablePlayerControll(float time);
    /// Physics layers 8 and 12 pass through each other for `time` seconds.
    void DisablePlayerCollision(float time);
    /// Input ignored for `time` seconds while the adventurer keeps walking along `dir`.
    void DisablePlayerControllWithoutStopping(float time, engine::Vec2 dir);
    void StopMoving();
    /// Clears every stop and the velocity.
    void StartMoving();
    bool IsStopped() const { return _stopped; }
    /// BASE_MOVEMENT_SPEED × (1 − p).
    void DecreaseMovementSpeed(float p);
    /// BASE_MOVEMENT_SPEED + BASE_SPEED × p.
    void IncreaseMovementSpeed(float p);
    void ModifyBaseSpeed(float v);
    float GetCurentMovementSpeed() const { return BASE_MOVEMENT_SPEED; }

    // What the statistics ask (stun, freeze, slows, death).
    void StopPlayerMovement() override { StopMoving(); }
    void StartPlayerMovement() override { StartMoving(); }
    void IncreasePlayerSpeed(float percent) override { IncreaseMovementSpeed(percent); }
    void DecreasePlayerSpeed(float percent) override { DecreaseMovementSpeed(percent); }

    void SetRangeMoving(bool b) { _rangeMoving = b; }
    bool GetRangeMoving() const { return _rangeMoving; }
    void SetLockMoving(bool b) { _LockMovement = b; }
    bool GetLockMoving() const { return _LockMovement; }
    TargetLock* GetTargetLock() const;
    void SetRangeJoystick(JoystickAttack* j);
    JoystickAttack* GetRangeJoystick() const;
    /// The trigger "isAttack".
    void attackCharacter();
    /// The centre of the collider's bounds (the object's position without a collider).
    engine::Vec3 GetPlayerColliderCenter() const;

    bool IsKeyboardAllowed() const { return _isKeyboardAllowed; }
    bool IsLockPlayerControll() const { return _isLockPlayerControll; }
    engine::Vec2 MovementDirection() const { return _movementDirection; }
    float RollCooldownLeft() const { return _rollCurrentCD; }
    bool IsPassingThrough() const { return _collisionIgnored; }

  private:
    engine::Coroutine ControlStop(float time);
    engine::Coroutine CollisionPause(float time);
    engine::Coroutine ControlLock(float time, engine::Vec2 dir);
    void FindJoystick();
    void ReadJoystickMode();
    void ReadKeyboardMode();
    void Face();
    void RestoreCollision();

    engine::Ref<JoystickAttack> _rangeJoystick;
    engine::Ref<TargetLock> _targetLock;
    engine::Ref<PlayerStat> _playerStat;
    engine::Vec2 _movementDirection;
    engine::Vec2 _direction;
    bool _stopped = false;
    bool _rangeMoving = false;
    bool _isKeyboardAllowed = false;
    bool _LockMovement = false;
    bool _isLockPlayerControll = false;
    float _rollCurrentCD = 0.0f;
    float _rollCD = 1.0f;
    bool _collisionIgnored = false;
    bool _facingLeft = false;
    float _nextJoystickSearch = 0.0f;

    // Where weapons aim from: the facing and the collider centre, as the items read them.
    struct Facing final : FacingLink {
        explicit Facing(PlayerMovement& m) : movement(m) {}
        engine::Vec2 GetDirection() override;
        engine::Vec2 GetPlayerColliderCenter() override;
        PlayerMovement& movement;
    } _facing{*this};
};
