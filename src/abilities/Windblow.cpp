/*
 * Strikes the enemies around the adventurer and drives them outward. Activate first refuses if his
 * own attack is running, then gathers the enemies in attackRange, hits each one and finally raises
 * the melee attack event.
 */
#include "abilities/Windblow.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "items/AttackType.h"
#include "player/PlayerAttack.h"
#include "player/PlayerOnScene.h"
#include "stats/EnemyStat.h"

REGISTER_ASSET_KIND(Windblow);

void Windblow::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("attackRange", attackRange);
}

void Windblow::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    // Written as a negation so that NaN, which fails every comparison, is reported too.
    if (!(attackRange > 0.0f)) check.Fail(*this, "attackRange", "a reach must be above 0");
}

void Windblow::Activate() {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    PlayerAttack* attack = player->playerAttack.Get();
    // The attack's cooldown is never counted down after a swing, so only a running attack refuses.
    if (attack && attack->IsAttacking()) {
        Announce("refused while an attack runs: targets 0, damage 0, effects [], push 0");
        return;
    }
    const engine::Vec2 at = player->transform().position();
    const auto enemies = EnemiesAround(at, attackRange);
    for (EnemyStat* enemy : enemies) {
        // From the adventurer to this enemy: with him at (2, 1) and the enemy at (2, 0), the push
        // points along (0, -1).
        const engine::Vec2 d = (engine::Vec2(enemy->transform().position()) - at).Normalized();
        enemy->TakeDamage(1.0f, 1.0f, d, kPower);
    }
    // Raised after the hits, and also when no enemy was in range.
    if (attack) attack->onAttacked(AttackType::Melee);
    Announce("targets " + std::to_string(enemies.size()) + ", damage 1+1, effects [], push " +
            std::to_string(static_cast<int>(kPower)));
}
