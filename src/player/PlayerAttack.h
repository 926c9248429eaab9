#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/AttackType.h"
#include "stats/PlayerAttackLink.h"

class EquipmentItem;
class PlayerMovement;
class PlayerStat;

/// Turns an attack request into a timed attack: the weapon's costs checked, `onAttacked`, the wind-up
/// (0.8 of the duration armed, 0.75 of FistAttackSpeed unarmed), the strike, the recovery (0.2 of the
/// duration, armed), `EndAttack`. One attack at a time; StopAttack cancels the one running. Every
/// started attack ends with EndAttack, a refused unarmed strike too.
class PlayerAttack : public engine::Component, public PlayerAttackLink {
  public:
    EH_COMPONENT(PlayerAttack)

    float FistAttackSpeed = 0.9f;
    float FistAttackRange = 0.3f;
    float FistPushForce = 1.2f;
    float FistStaminaCost = -10.0f;
    engine::Event<AttackType> onAttacked;
    engine::Event<AttackType> EndAttack;
    bool AllowedToAttack = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// What the statistics decide (stun, death).
    void SetAttackAllowed(bool allowed) override { AllowedToAttack = allowed; }
    void Fields(engine::FieldVisitor& v) override;

    /// Asks for an attack; nothing while one runs, movement is stopped or attacks are not allowed.
    void Attack();
    /// Ends the running attack at once (its strike never comes) with EndAttack(Range).
    void StopAttack();
    float CurrentAttackCD() const { return _currentAttackCD; }
    bool IsAttacking() const { return _isAttacking; }
    /// Whether the weapon's health, stamina and mana costs can be paid; never for a weapon that does
    /// not attack.
    bool CanPay(EquipmentItem& weapon) const;

  private:
    engine::Coroutine Unarmed();
    engine::Coroutine Armed(EquipmentItem* weapon);
    void FistStrike();
    bool FindParts();

    float _currentAttackCD = 0.0f;
    engine::CoroutineHandle _attack;
    float _playerAttackSpeed = 0.0f;
    bool _isAttacking = false;
    uint32_t _whatIsEnemy = 0;
    engine::Vec3 _direction;
    engine::Ref<PlayerStat> _playerStat;
    engine::Ref<PlayerMovement> _playerMovement;
};
