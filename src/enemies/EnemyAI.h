#pragma once
#include "enemies/AI.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

#include "stats/EnemyBehaviour.h"
#include "stats/EnemyStat.h"
class SurroundPositions;
namespace engine {
class Collider2D;
}

/// An enemy's behaviour on top of the walker: five states run each physics step (wait for the player,
/// chase, attack, walk to a chosen spot, idle under outside control), a timed attack with a wind-up,
/// and the hooks through which the enemy's statistics stop, slow, stun, stagger, wake and kill it.
/// Once the statistics' death has begun the enemy acts no more, though the component goes only at the
/// end of the frame.
class EnemyAI : public AI, public EnemyBehaviour {
  public:
    EH_COMPONENT(EnemyAI)

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
    void UpdatePath() override;
    void StateChasing() override;

    virtual void StateIDLE() {}
    virtual void StateHanging();
    virtual void StateWaiting();
    virtual void StateAttack();
    /// The blow at the end of the attack sequence; nothing in the base.
    virtual void Attack() {}
    /// The timed attack sequence: wind-up, notification, hit.
    virtual engine::Coroutine AttackWait();

    // Called by the statistics.
    /// Wakes an enemy that has not noticed the player yet (a player's weapon hit it).
    void TriggerEnemy();
    void DisableControll();
    void EnableControll();
    /// Cancels every timed sequence: the enemy chases again (a stagger).
    virtual void StopEnemyAttack();

    // What the statistics call (EnemyBehaviour).
    void BehaviourStopControl() override;
    void BehaviourGiveControl() override;
    void BehaviourTrigger() override { TriggerEnemy(); }
    void BehaviourStopAttack() override { StopEnemyAttack(); }
    void BehaviourStopMoving() override;
    void BehaviourStartMoving() override;
    void BehaviourIncreaseSpeed(float percent) override;
    void BehaviourDecreaseSpeed(float percent) override;

    /// Whether the grid node nearest to the point is walkable.
    static bool IsPositionAvailable(engine::Vec2 point);
    /// True once the enemy's death has begun (or its behaviour was removed).
    bool IsDead() const;
    bool IsTriggered() const { return _isTriggered; }
    /// Its statistics (found on its object before it is first active too).
    EnemyStat* Stats() const { return stats ? stats.Get() : gameObject().GetComponent<EnemyStat>(); }

    engine::Ref<EnemyStat> stats;
    float attackRadius = 0.5f;
    float attackRange = 2.0f;
    engine::Vec3 followPosition;
    bool _isTriggered = false;
    engine::Ref<SurroundPositions> playerPositions;
    engine::Ref<engine::GameObject> followPos;
    engine::Vec2 _attackPosition;

  protected:
    /// The start of every attack sequence: stopped, attacking; with `aim` the hit point is fixed at
    /// attackRange towards the target.
    void BeginWindUp(bool aim);
    /// attackCoolDown, then OnAttacked, then attackDuration (cut short by death).
    engine::Coroutine WindUp();
    /// The noticing test: the player closer than detectionRange wakes the enemy.
    void Notice();
    engine::Vec2 TargetPosition() const;
    /// The unit vector from the own position to the target (zero without one).
    engine::Vec2 ToTarget() const;
    /// Damages what a collider belongs to through its damage interface (two-part form), naming this
    /// enemy as the harm when it is the adventurer. False when it has none or is this enemy's own.
    bool HitCollider(engine::Collider2D& collider, float phy, float mag);
    /// Damages every collider of the layers in the circle; returns how many it found, which stay in
    /// _struck until the next blow (raw pointers: valid this frame only).
    int HitCircle(engine::Vec2 centre, float radius, uint32_t layers);
    std::vector<engine::Collider2D*> _struck;
    /// Removes the parts a corpse does not keep (numbers, capsule, body, seeker, animation feed, layer
    /// sorting, audio); the drawing and the animator stay.
    void ShedBodyParts();
    void SayState() const;
    const char* Who() const;
    /// The trace line for the behaviour log.
    void Say(std::string_view what) const;

    /// The golem walks in and out of Attacking every step; its log tells its attacks instead.
    bool _quietStates = false;

  private:
    NPCstate _saidState = static_cast<NPCstate>(-1);
};
