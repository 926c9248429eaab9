/*
 * Turns an aim into weapon turning, a slowdown and repeated attacks. Update reads the aim into
 * _movement, snaps it to the locked target and turns the weapon and arrow. FixedUpdate acts on
 * that stored value: it slows the player on the first aimed step, asks for an attack on each, and
 * calls Release once the aim is zero. _isSlowed records that the slowdown is in force, so that
 * taking speed and giving it back stay paired.
 */
#include "player/JoystickAttack.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "player/AimDisplay.h"
#include "player/EquipmentAnimationHandler.h"
#include "player/PlayActions.h"
#include "player/PlayerAttack.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "player/TargetLock.h"

REGISTER_COMPONENT(JoystickAttack);

namespace {
engine::Vec2 NormalizedOrZero(engine::Vec2 v) {
    const float m = v.Magnitude();
    // The threshold avoids dividing a near-zero vector by its own tiny length.
    return m > 1e-5f ? v / m : engine::Vec2{};
}

float AngleBetween(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(engine::Vec2::SignedAngle(a, b));
}
}  // namespace

void JoystickAttack::Start() {
    if (!joystick) joystick = gameObject().GetComponentInChildren<engine::ui::Joystick>(true);
    FindAdventurer();
}

// Does the lookups only while the movement reference is empty, so Update can call it each frame
// until the player exists. The target lock is reached through the movement component and the aim
// display through the attack component, so those two come first.
bool JoystickAttack::FindAdventurer() {
    if (_playerMovement) return true;
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    if (!player) return false;
    _playerMovement = player->playerMovement;
    _playerAttack = player->playerAttack;
    _targetLock = _playerMovement ? _playerMovement->GetTargetLock() : nullptr;
    if (_playerAttack) _aimDisplay = _playerAttack->gameObject().GetComponentInChildren<AimDisplay>(true);
    equipmentAnimation = player->equipmentAnimationHandler;
    return _playerMovement.Get() != nullptr;
}

// The first source with a nonzero value wins. Stick and keys keep their length, while the
// pointer's way is normalised, so its distance does not matter.
engine::Vec2 JoystickAttack::ReadAim() const {
    const engine::Vec2 stick = joystick ? joystick->Direction() : engine::Vec2{};
    if (stick != engine::Vec2{}) return stick;
    const engine::Vec2 keys = PlayActions::Aim();
    if (keys != engine::Vec2{}) return keys;
    if (PlayActions::MouseAiming() && _playerMovement) {
        const engine::Vec3 from = _playerMovement->GetPlayerColliderCenter();
        const engine::Vec3 to = engine::InputActions::PointerWorldPosition();
        return NormalizedOrZero({to.x - from.x, to.y - from.y});
    }
    return {};
}

void JoystickAttack::Update() {
    if (!FindAdventurer()) return;
    _movement = ReadAim();
    // A zero aim leaves the weapon and arrow alone here; FixedUpdate sees the zero and releases.
    if (_movement == engine::Vec2{}) return;
    if (_targetLock) {
        const engine::Vec3 d = _targetLock->GetDir();
        const engine::Vec2 lockDir{d.x, d.y};
        // Before any lock the lock's way is zero: no snap then, the aim stays free.
        if (lockDir != engine::Vec2{}) {
            // With the aim at 10° and the lock at 30° the gap is 20°, so the aim takes the lock's
            // direction; with the lock at 40° the gap is 30° and the aim stays. The product test
            // also snaps when the vectors are too short for a meaningful angle.
            if (AngleBetween(_movement, lockDir) < kSnapDegrees ||
                _movement.Magnitude() * lockDir.Magnitude() < 1e-15f)
                _movement = NormalizedOrZero(lockDir);
        }
    }
    if (equipmentAnimation) equipmentAnimation->RotateWeapon(NormalizedOrZero(_movement));
    if (_aimDisplay && _aimDisplay->GetIconState()) {
        const float degrees = std::atan2(_movement.y, _movement.x) * 57.29578f;
        _aimDisplay->transform().SetEulerAngles({0.0f, 0.0f, degrees});
    }
}

void JoystickAttack::FixedUpdate() {
    if (!_playerMovement) return;
    if (_movement != engine::Vec2{}) {
        if (!_isSlowed) {
            _playerMovement->SetRangeJoystick(this);
            const float before = _playerMovement->GetCurentMovementSpeed();
            _playerMovement->DecreaseMovementSpeed(kSlowDown);
            // The drop is measured, not assumed to be kSlowDown: if the speed went from 3.0 only
            // to 2.75, 0.25 is what Release gives back.
            _speedTaken = before - _playerMovement->GetCurentMovementSpeed();
            _playerMovement->SetRangeMoving(true);
            _isSlowed = true;
        }
        if (_aimDisplay) _aimDisplay->TurnOnIcon();
        if (_playerAttack) _playerAttack->Attack();
    } else if (_isSlowed) {
        Release();
    }
}

void JoystickAttack::Release() {
    if (!_isSlowed) return;
    // Cleared first, so a later call, such as OnDisable after a normal release, returns early and
    // does not add the speed twice.
    _isSlowed = false;
    // When OnDisable releases, the aim may still be nonzero; left so, a physics step before the
    // next Update could start a new slowdown.
    _movement = {};
    // Noted before the icon is turned off, because it decides at the end whether the arrow's turn
    // is reset.
    const bool arrowShown = _aimDisplay && _aimDisplay->GetIconState();
    if (_aimDisplay) _aimDisplay->TurnOFFIcon();
    if (_playerAttack) _playerAttack->StopAttack();
    // What the aim took is given back exactly, whatever changed the speed meanwhile.
    if (_playerMovement) {
        _playerMovement->ModifyBaseSpeed(_speedTaken);
        _playerMovement->SetRangeMoving(false);
    }
    _speedTaken = 0.0f;
    if (equipmentAnimation) equipmentAnimation->RotateWeapon({});
    if (arrowShown && _aimDisplay) _aimDisplay->transform().SetEulerAngles({});
}

// Hidden mid-aim (a panel opened, the bow taken off): that is a release.
void JoystickAttack::OnDisable() {
    Release();
}

engine::Vec2 JoystickAttack::GetDirection() const {
    return NormalizedOrZero(_movement);
}

void JoystickAttack::Fields(engine::FieldVisitor& v) {
    v("AimArrow", AimArrow);
    v("joystick", joystick);
}
