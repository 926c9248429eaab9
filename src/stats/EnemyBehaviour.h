#pragma once

/// An enemy's behaviour as its statistics drive it: control taken and given back by effects, woken by a
/// hit, stopped at death. enemies/ (EnemyAI) implements it on a component of the enemy's object; the
/// statistics find it there when first active, and an enemy without one just stands.
class EnemyBehaviour {
  public:
    virtual ~EnemyBehaviour() = default;
    /// StopMoving() then DisableControll().
    virtual void BehaviourStopControl() = 0;
    /// StartMoving() then EnableControll().
    virtual void BehaviourGiveControl() = 0;
    /// TriggerEnemy(): a hit wakes it.
    virtual void BehaviourTrigger() = 0;
    /// StopEnemyAttack().
    virtual void BehaviourStopAttack() = 0;
    virtual void BehaviourStopMoving() = 0;
    virtual void BehaviourStartMoving() = 0;
    /// percent: share of the base speed (0.4 is 40%).
    virtual void BehaviourIncreaseSpeed(float percent) = 0;
    virtual void BehaviourDecreaseSpeed(float percent) = 0;
};
