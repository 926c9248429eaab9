/*
 * Update turns input into a direction and a speed; FixedUpdate uses them to move the body, choose
 * the facing direction and turn the weapon and the object. `_stopped` holds the body still, while
 * `_isLockPlayerControll` keeps the joystick reading from replacing the direction. The timed locks
 * are coroutines that set a flag, wait and clear it, without counting overlaps. Start fills the
 * empty references and registers two links, which OnDestroy withdraws.
 */
#include "player/PlayerMovement.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/SettingsTable.h"
#include "engine/scene/Layers.h"
#include "player/EquipmentAnimationHandler.h"
#include "player/JoystickAttack.h"
#include "player/PlayActions.h"
#include "player/TargetLock.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(PlayerMovement);

namespace {
constexpr float kEpsilon = 1e-5f;

// Lengths up to 1e-5 become exactly zero, which avoids dividing by almost nothing and lets
// FixedUpdate compare the direction with a zero vector.
engine::Vec2 NormalizedOrZero(engine::Vec2 v) {
    const float m = v.Magnitude();
    return m > kEpsilon ? v / m : engine::Vec2{};
}

// A missing entry counts as off; Find is asked first so GetBool runs only for an existing one.
bool KeyboardSetting() {
    auto& table = engine::SettingsTable::Main();
    return table.Find("isKeyboardAllowed") && table.GetBool("isKeyboardAllowed");
}
}  // namespace

void PlayerMovement::Start() {
    // Keeps the configured speed before slows or boosts change it; IncreaseMovementSpeed takes its
    // share from this value.
    BASE_SPEED = BASE_MOVEMENT_SPEED;
    if (!PlayerCollider) PlayerCollider = gameObject().GetComponent<engine::Collider2D>();
    if (!rb2D) rb2D = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!equipmentAnimation)
        equipmentAnimation = gameObject().GetComponentInChildren<EquipmentAnimationHandler>(true);
    _targetLock = gameObject().GetComponentInChildren<TargetLock>(true);
    _playerStat = gameObject().GetComponent<PlayerStat>();
    FindJoystick();
    _isKeyboardAllowed = KeyboardSetting();
    PlayerMovementLink::Register(this);
    FacingLink::Register(&_facing);
}

void PlayerMovement::Update() {
    // The setting is followed live, so the settings panel takes effect at once.
    _isKeyboardAllowed = KeyboardSetting();
    if (_rollCurrentCD > 0.0f) _rollCurrentCD -= engine::Time::deltaTime;
    if (_isKeyboardAllowed)
        ReadKeyboardMode();
    else
        ReadJoystickMode();
}

// The head-up display's movement stick; a display made after the adventurer is found within a second.
void PlayerMovement::FindJoystick() {
    // ReadJoystickMode calls this every frame, so the search by name is limited to one per second
    // until a stick is found.
    if (joystick || engine::Time::time < _nextJoystickSearch) return;
    _nextJoystickSearch = engine::Time::time + 1.0f;
    if (engine::GameObject* hud = engine::GameObject::Find("MovementJoystick"))
        joystick = hud->GetComponent<engine::ui::Joystick>();
}

void PlayerMovement::ReadJoystickMode() {
    FindJoystick();
    // The last direction is kept while stopped; only the speed drops to 0. A control lock skips
    // this branch and keeps its own direction.
    if (_stopped && !_isLockPlayerControll) {
        movementSpeed = 0.0f;
        return;
    }
    if (!_isLockPlayerControll) {
        engine::Vec2 input = joystick ? joystick->Direction() : engine::Vec2{};
        // A gamepad's left stick stands in for the on-screen stick.
        if (input == engine::Vec2{}) input = PlayActions::GamepadMove();
        _movementDirection = input;
    }
    // The speed must be taken before normalising: a stick at (0, 0.5) gives speed 0.5 and
    // direction (0, 1). Lengths above 1 are capped.
    movementSpeed = std::min(_movementDirection.Magnitude(), 1.0f);
    _movementDirection = NormalizedOrZero(_movementDirection);
}

void PlayerMovement::ReadKeyboardMode() {
    _movementDirection = PlayActions::Move();
    movementSpeed = _stopped ? 0.0f : std::min(_movementDirection.Magnitude(), 1.0f);
}

void PlayerMovement::FixedUpdate() {
    const engine::Vec2 lockDir = _targetLock ? engine::Vec2(_targetLock->GetDir()) : engine::Vec2{};
    // While range moving, the aim stick decides the facing. Without an aim, or when stopped, the
    // target lock's direction is used if movement is locked; otherwise the old facing stays.
    if (_rangeMoving) {
        const engine::Vec2 aim = _rangeJoystick ? _rangeJoystick->GetDirection() : engine::Vec2{};
        // Only the zero aim is skipped: a straight up, down, left or right aim still turns the adventurer.
        if (_stopped || aim == engine::Vec2{}) {
            if (_LockMovement) _direction = lockDir;
        } else {
            _direction = aim;
        }
    } else if (_movementDirection != engine::Vec2{} && !_stopped && !_LockMovement) {
        _direction = _movementDirection;
    } else if (_LockMovement) {
        // Applies while stopped too, so a locked adventurer keeps turning to its target.
        _direction = lockDir;
    }
    if (animator) animator->SetFloat("Speed", movementSpeed);
    if (!_stopped && rb2D) {
        // At full speed 1, with base speed 3.5 and a 0.02 s step, the body moves 0.07 units.
        const float step = movementSpeed * BASE_MOVEMENT_SPEED * engine::Time::fixedDeltaTime;
        rb2D->MovePosition(rb2D->position() + _movementDirection * step);
    }
    if (equipmentAnimation) equipmentAnimation->RotateWeapon(_direction);
    Face();
}

// An x of exactly 0 keeps the last side, so walking straight up or down does not flip the
// adventurer. Only the y angle changes.
void PlayerMovement::Face() {
    if (_direction.x < 0.0f)
        _facingLeft = true;
    else if (_direction.x > 0.0f)
        _facingLeft = false;
    else
        return;
    engine::Vec3 e = transform().localEulerAngles();
    e.y = _facingLeft ? 180.0f : 0.0f;
    transform().SetLocalEulerAngles(e);
}

void PlayerMovement::Roll() {
    if (!(movementSpeed > 0.0f) || _rollCurrentCD > 0.0f || _stopped) return;
    _rollCurrentCD = _rollCD;
    // When the stamina is not paid the roll ends here, with the one-second cooldown already
    // running.
    if (!_playerStat || !_playerStat->ModifyStamina(kRollStamina)) return;
    if (animator) animator->SetTrigger("Roll");
    // Multiplying by the mass cancels it out, so heavy and light bodies roll alike.
    if (rb2D) rb2D->AddForce(_movementDirection * (rb2D->mass() * kRollForce));
    // Stopping control keeps FixedUpdate's MovePosition from working against the roll's force; the
    // StartMoving at its end clears the leftover velocity.
    DisablePlayerControll(ROLL_TIME);
    DisablePlayerCollision(ROLL_TIME);
}

void PlayerMovement::Push(engine::Vec2 force) {
    if (rb2D) rb2D->AddForce(force, engine::ForceMode2D::Impulse);
}

void PlayerMovement::PushToDirection(float power) {
    if (rb2D) rb2D->AddForce(_direction * (power * 100.0f));
}

void PlayerMovement::DisablePlayerControll(float time) {
    StartCoroutine(ControlStop(time));
}
void PlayerMovement::DisablePlayerCollision(float time) {
    StartCoroutine(CollisionPause(time));
}
void PlayerMovement::DisablePlayerControllWithoutStopping(float time, engine::Vec2 dir) {
    StartCoroutine(ControlLock(time, dir));
}

// A 2 s stop at time 0 and a 0.5 s stop at time 1 give movement back at 1.5.
engine::Coroutine PlayerMovement::ControlStop(float time) {
    StopMoving();
    co_await engine::WaitForSeconds(time);
    StartMoving();
}

engine::Coroutine PlayerMovement::CollisionPause(float time) {
    engine::Physics2D::IgnoreLayerCollision(kPassLayerA, kPassLayerB, true);
    // Remembers that the layer pair is switched off, so OnDisable or OnDestroy can undo it if the
    // wait never finishes.
    _collisionIgnored = true;
    co_await engine::WaitForSeconds(time);
    RestoreCollision();
}

engine::Coroutine PlayerMovement::ControlLock(float time, engine::Vec2 dir) {
    _isLockPlayerControll = true;
    _movementDirection = dir;
    co_await engine::WaitForSeconds(time);
    _isLockPlayerControll = false;
}

// Reached from the coroutine, OnDisable and OnDestroy; the flag makes repeated calls do nothing.
// The setting belongs to the whole physics world, so it would otherwise outlast this component.
void PlayerMovement::RestoreCollision() {
    if (!_collisionIgnored) return;
    _collisionIgnored = false;
    engine::Physics2D::IgnoreLayerCollision(kPassLayerA, kPassLayerB, false);
}

void PlayerMovement::OnDisable() {
    RestoreCollision();
}
void PlayerMovement::OnDestroy() {
    RestoreCollision();
    PlayerMovementLink::Unregister(this);
    FacingLink::Unregister(&_facing);
}

// The velocity is left alone, so a push or a roll still carries the body.
void PlayerMovement::StopMoving() {
    isControlDisabled = true;
    _stopped = true;
}

void PlayerMovement::StartMoving() {
    isControlDisabled = false;
    _stopped = false;
    if (rb2D) rb2D->SetVelocity({});
}

// The cut is taken from the current speed, while an increase adds a share of BASE_SPEED: from 3.5,
// p = 0.2 gives 2.8, and the same increase adds 0.7.
void PlayerMovement::DecreaseMovementSpeed(float p) {
    BASE_MOVEMENT_SPEED = (1.0f - p) * BASE_MOVEMENT_SPEED;
}
void PlayerMovement::IncreaseMovementSpeed(float p) {
    BASE_MOVEMENT_SPEED = BASE_MOVEMENT_SPEED + BASE_SPEED * p;
}
void PlayerMovement::ModifyBaseSpeed(float v) {
    BASE_MOVEMENT_SPEED += v;
}

void PlayerMovement::SetRangeJoystick(JoystickAttack* j) {
    _rangeJoystick = j;
}
JoystickAttack* PlayerMovement::GetRangeJoystick() const {
    return _rangeJoystick.Get();
}
TargetLock* PlayerMovement::GetTargetLock() const {
    return _targetLock.Get();
}

void PlayerMovement::attackCharacter() {
    if (animator) animator->SetTrigger("isAttack");
}

engine::Vec3 PlayerMovement::GetPlayerColliderCenter() const {
    if (PlayerCollider) return PlayerCollider->bounds().center;
    return transform().position();
}

engine::Vec2 PlayerMovement::Facing::GetDirection() {
    return movement._direction;
}

engine::Vec2 PlayerMovement::Facing::GetPlayerColliderCenter() {
    const engine::Vec3 c = movement.GetPlayerColliderCenter();
    return {c.x, c.y};
}

void PlayerMovement::Fields(engine::FieldVisitor& v) {
    // BASE_SPEED is not listed because Start derives it from this value.
    v("BASE_MOVEMENT_SPEED", BASE_MOVEMENT_SPEED);
    v("ROLL_TIME", ROLL_TIME);
    v("PlayerCollider", PlayerCollider);
    v("trailRenderer", trailRenderer);
    v("rb2D", rb2D);
    v("animator", animator);
    v("joystick", joystick);
    v("equipmentAnimation", equipmentAnimation);
}
