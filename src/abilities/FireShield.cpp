/*
 * Keeps fire on enemies for as long as they stand in the shield's trigger. Entering adds the enemy
 * to _inside and burns it, leaving takes it off and puts it out, and OnDestroy does the same for
 * those still listed.
 */
#include "abilities/FireShield.h"

#include <algorithm>

#include "abilities/EnemyTrigger.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "stats/Effect.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(FireShield);

void FireShield::OnTriggerEnter2D(engine::Collider2D& other) {
    EnemyStat* enemy = EnemyTrigger::LivingEnemy(other);
    if (!enemy) return;
    // A second collider of an enemy already inside changes nothing.
    if (std::find(_inside.begin(), _inside.end(), enemy) != _inside.end()) return;
    _inside.emplace_back(enemy);
    EnemyTrigger::Burn(_fireEffect, *enemy);
}

void FireShield::OnTriggerExit2D(engine::Collider2D& other) {
    // TaggedEnemy rather than LivingEnemy, so an enemy that died inside is still taken off the
    // list when its collider leaves.
    EnemyStat* enemy = EnemyTrigger::TaggedEnemy(other);
    if (!enemy) return;
    auto it = std::find(_inside.begin(), _inside.end(), enemy);
    if (it == _inside.end()) return;
    _inside.erase(it);
    PutOut(*enemy);
}

void FireShield::OnDestroy() {
    for (auto& enemy : _inside) {
        // An enemy may be gone before the shield is, so each reference is checked before use.
        if (EnemyStat* e = enemy.Get()) PutOut(*e);
    }
    _inside.clear();
}

void FireShield::PutOut(EnemyStat& enemy) {
    if (enemy.IsDeathStarted()) return;
    enemy.EffectController.RemoveEffectsOfType(EffectType::Fire);
}

void FireShield::Fields(engine::FieldVisitor& v) {
    v("_fireEffect", _fireEffect);
}
