/*
 * Runs one attack at a time as a coroutine, with the fists or the held weapon. Attack can be
 * called as often as the caller likes: _isAttacking turns calls away until the running attack ends
 * or StopAttack cancels it. Player stats found on the parents supply damage, costs and pacing, and
 * the start and end events let listeners follow the attack.
 */
#include "player/PlayerAttack.h"

#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "items/EquipmentItem.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMovement.h"
#include "player/ScreenShakeController.h"
#include "player/WeaponProfile.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(PlayerAttack);

void PlayerAttack::Start() {
    // The fist's circle searches both layers, so it can strike objects of the surroundings as well
    // as enemies.
    _whatIsEnemy = engine::Layers::GetMask({"Enemy", "EnvObjects"});
    FindParts();
    // Hands out a pointer to this component, hence the matching Unregister in OnDestroy.
    PlayerAttackLink::Register(this);
}

void PlayerAttack::OnDestroy() {
    PlayerAttackLink::Unregister(this);
}

// Fills only the empty references and is called again by Attack, so parts that were not there at
// Start can still be found.
bool PlayerAttack::FindParts() {
    if (!_playerStat) _playerStat = gameObject().GetComponentInParent<PlayerStat>();
    if (!_playerMovement) _playerMovement = gameObject().GetComponentInParent<PlayerMovement>();
    return _playerStat && _playerMovement;
}

void PlayerAttack::Update() {
    if (_playerMovement) _direction = _playerMovement->GetDirection();
}

void PlayerAttack::Attack() {
    if (!AllowedToAttack || !FindParts()) return;
    const float speed = _playerStat->AttackSpeed().Value();
    if (_playerAttackSpeed != speed) _playerAttackSpeed = speed;
    EquipmentItem* weapon = PlayerEquipment::Weapon();
    if (_isAttacking || _playerMovement->IsStopped()) return;
    // Set before the coroutine starts, because Armed clears it when the cost cannot be paid;
    // setting it afterwards could undo that and block later attacks.
    _isAttacking = true;
    if (engine::Log::Enabled(engine::LogLevel::Trace))
        engine::Log::Trace(std::string("Adventurer attacks ") + (weapon ? "with " + weapon->itemName : "with bare fists"));
    // Magic weapons are paced by cast speed, everything else by attack speed.
    _currentAttackCD =
        weapon && weapon->Echo() == AttackType::Magic ? _playerStat->CastSpeed().Value() : speed;
    _attack = StartCoroutine(weapon ? Armed(weapon) : Unarmed());
}

// A stopped coroutine never reaches its own ending, so the end event and the flag are dealt with
// here. The event carries Range and is raised even if no attack was running.
void PlayerAttack::StopAttack() {
    StopCoroutine(_attack);
    _attack = {};
    EndAttack.Invoke(AttackType::Range);
    _isAttacking = false;
}

// A weapon of type None is refused outright; otherwise the health, stamina and mana checks must
// all pass.
bool PlayerAttack::CanPay(EquipmentItem& weapon) const {
    if (weapon.Echo() == AttackType::None || !_playerStat) return false;
    const WeaponProfile costs = WeaponProfile::Of(weapon);
    return _playerStat->CheckHealth(costs.health) && _playerStat->CheckStamina(costs.stamina) &&
           _playerStat->CheckMana(costs.mana);
}

engine::Coroutine PlayerAttack::Unarmed() {
    // Stamina is tested here only for the start event; FistStrike decides again after the wait,
    // when it may have changed.
    if (_playerStat->CheckStamina(FistStaminaCost)) onAttacked.Invoke(AttackType::None);
    co_await engine::WaitForSeconds(0.75f * FistAttackSpeed);
    FistStrike();
    _isAttacking = false;
}

void PlayerAttack::FistStrike() {
    if (!_playerStat || !_playerStat->ModifyStamina(FistStaminaCost)) {
        // Whoever heard the start hears the end, though no blow comes.
        EndAttack.Invoke(AttackType::None);
        return;
    }
    const engine::Vec3 p = transform().position();
    // Half of _direction ahead: standing at (2, 3) and facing (1, 0), the circle is centred on
    // (2.5, 3).
    const engine::Vec2 centre{p.x + _direction.x * 0.5f, p.y + _direction.y * 0.5f};
    const float physical = _playerStat->PhysicalDamage().Value();
    const float magic = _playerStat->MagicDamage().Value();
    int hits = 0;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, FistAttackRange, _whatIsEnemy)) {
        // Searched up the parents, since the collider may sit on a child of the one that takes the
        // damage.
        if (auto* receiver = c->gameObject().GetComponentInParent<IDamaged>()) {
            receiver->TakeDamage(physical, magic);
            ++hits;
        }
    }
    // One shake however many were hit, and none on a miss; the push and the loss of control below
    // follow either way.
    if (hits > 0) {
        if (ScreenShakeController* shaker = ScreenShakeController::Instance.Get())
            shaker->SetShake(0.6f, 0.05f, 0.03f, 0.03f * shaker->RotationMultiplier);
    }
    if (_playerMovement) {
        _playerMovement->PushToDirection(FistPushForce);
        _playerMovement->DisablePlayerControll(_currentAttackCD);
    }
    EndAttack.Invoke(AttackType::None);
}

engine::Coroutine PlayerAttack::Armed(EquipmentItem* weapon) {
    if (!CanPay(*weapon)) {
        // Nothing has been announced yet, so no end event is due; clearing the flag lets the next
        // call try again.
        _isAttacking = false;
        co_return;
    }
    const AttackType kind = weapon->Echo();
    onAttacked.Invoke(kind);
    // Only melee lunges and takes control away for the cooldown; other kinds leave movement to the
    // player.
    if (kind == AttackType::Melee) {
        _playerMovement->PushToDirection(_playerStat->PushForce().Value());
        _playerMovement->DisablePlayerControll(_currentAttackCD);
    }
    // The cooldown is split around the blow: with 0.5 s the weapon strikes at 0.4 s and the attack
    // ends at 0.5 s. Damage is read after the wait, so stat changes during the wind-up count.
    co_await engine::WaitForSeconds(0.8f * _currentAttackCD);
    weapon->Attack(_playerStat->PhysicalDamage().Value(), _playerStat->MagicDamage().Value());
    co_await engine::WaitForSeconds(0.2f * _currentAttackCD);
    EndAttack.Invoke(kind);
    _isAttacking = false;
}

void PlayerAttack::Fields(engine::FieldVisitor& v) {
    v("FistAttackSpeed", FistAttackSpeed);
    v("FistAttackRange", FistAttackRange);
    v("FistPushForce", FistPushForce);
    v("FistStaminaCost", FistStaminaCost);
    v("AllowedToAttack", AllowedToAttack);
}
