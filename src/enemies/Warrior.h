#pragma once
#include "enemies/EnemyAI.h"
#include "engine/scene/LayerMask.h"

/// A melee fighter: its blow strikes a circle at the spot fixed when the wind-up began, hurting the
/// adventurer and breakable objects there.
class Warrior : public EnemyAI {
  public:
    EH_COMPONENT(Warrior)
    void Start() override;
    void Attack() override;
    /// Leaves the sprite and animator as the corpse; the moving and hit-taking parts go.
    void Die() override;

    engine::LayerMask _whatIsEnemy;

  protected:
    /// The circle blow; returns the colliders found (each may have consumed a draw for the goblin).
    int Strike();
};
