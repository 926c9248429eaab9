/*
 * Damages and then burns a living enemy on entry; it keeps no list, so each entry counts anew.
 */
#include "abilities/FireTrap.h"

#include "abilities/EnemyTrigger.h"
#include "engine/core/FieldIO.h"
#include "stats/Effect.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(FireTrap);

void FireTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    EnemyStat* enemy = EnemyTrigger::LivingEnemy(other);
    if (!enemy) return;
    enemy->TakeDamage(0.0f, EnemyTrigger::Intelligence());
    // Checked again because the damage just dealt may have started the enemy's death.
    if (!enemy->IsDeathStarted()) EnemyTrigger::Burn(_fireEffect, *enemy);
}

void FireTrap::Fields(engine::FieldVisitor& v) {
    v("_fireEffect", _fireEffect);
}
