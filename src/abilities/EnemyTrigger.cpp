/*
 * Stateless helpers for trigger callbacks: a collider is turned into its enemy's statistics, and
 * an effect is copied onto that enemy. LivingEnemy narrows TaggedEnemy, and Burn takes its
 * strength from Intelligence.
 */
#include "abilities/EnemyTrigger.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "stats/Effect.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

EnemyStat* EnemyTrigger::TaggedEnemy(engine::Collider2D& collider) {
    if (collider.gameObject().tag != "Enemy") return nullptr;
    // The tag is read from the collider's own object, but the statistics may sit on the body's
    // object; its own come first.
    if (auto* own = collider.gameObject().GetComponent<EnemyStat>()) return own;
    engine::Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->gameObject().GetComponent<EnemyStat>() : nullptr;
}

EnemyStat* EnemyTrigger::LivingEnemy(engine::Collider2D& collider) {
    EnemyStat* enemy = TaggedEnemy(collider);
    return enemy && !enemy->IsDeathStarted() ? enemy : nullptr;
}

float EnemyTrigger::Intelligence() {
    PlayerStat* player = PlayerLocator::Find();
    return player ? player->Intelligence.GetBaseValue() : 0.0f;
}

void EnemyTrigger::Burn(const Effect* fire, EnemyStat& enemy) {
    if (!fire) return;
    std::unique_ptr<Effect> copy = fire->Clone();
    // Set on the copy, before ownership moves to the enemy, so the shared effect asset keeps its
    // values.
    copy->Intensity(Intelligence());
    enemy.EffectController.AddEffect(std::move(copy), &enemy);
}
