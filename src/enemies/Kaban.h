#pragma once
#include "enemies/EnemyAI.h"

class KabanArea;
namespace engine {
class Animator;
class CapsuleCollider2D;
}  // namespace engine

/// The boar: after its wind-up it charges in a straight line at the adventurer and strikes them,
/// crashes into a wall (walls count only after the first second) or runs out of breath; the last two
/// leave it stunned. A stagger ends a charge at once, without a stun.
class Kaban : public EnemyAI {
  public:
    EH_COMPONENT(Kaban)
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
    engine::Coroutine AttackWait() override;
    void Attack() override;
    void Die() override;
    void StopEnemyAttack() override;
    engine::Vec2 GetDirection() const override { return _isRage ? _position : direction; }

    /// The hit area met the adventurer (hitPlayer, hurt through `player`) or a wall.
    void EndCharge(bool hitPlayer, engine::Collider2D* player, float phy, float mag);
    /// A breakable object in the way: damaged, the charge goes on.
    void Smash(engine::Collider2D& object, float phy, float mag);
    bool IsCharging() const { return _isRage; }

    float rageSpeed = 10.0f;
    float stunTime = 2.5f;
    float RageLength = 2.2f;
    engine::Vec2 _position;
    bool _isRage = false;
    bool _preparing = false;
    bool _hit = false;
    bool _hitPlayer = false;
    engine::Ref<engine::CapsuleCollider2D> _damageAreaCollider1;
    engine::Ref<KabanArea> kabanArea1;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider2D> targetCollider;
    engine::Ref<engine::Collider2D> ogreCollider;

  private:
    engine::Coroutine ChargeTimer();
    engine::Coroutine WallGrace();
    engine::Coroutine Stun();
    void SetHitArea(bool on);
    void StopChargeSequences();
    void SetFlag(const char* name, bool value);
    void Trigger(const char* name);
    engine::CoroutineHandle _timer, _grace, _stun;
};
