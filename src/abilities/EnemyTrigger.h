#pragma once

class Effect;
class EnemyStat;
namespace engine {
class Collider2D;
}

/// What the placed fire shield and fire trap share: which collider is an enemy, and the burning copy.
class EnemyTrigger {
  public:
    /// The statistics of a collider whose object is tagged "Enemy" (its own, or its body's).
    static EnemyStat* TaggedEnemy(engine::Collider2D& collider);
    /// The same, only while the enemy lives.
    static EnemyStat* LivingEnemy(engine::Collider2D& collider);
    /// The adventurer's Intelligence base value, 0 without an adventurer.
    static float Intelligence();
    /// A copy of `fire` on the enemy with the adventurer's Intelligence as its intensity.
    static void Burn(const Effect* fire, EnemyStat& enemy);
};
