/*
 * Puts a marker effect on the adventurer, then tries to poison one enemy near him. The marker goes
 * on first and does not depend on the search, and the announcement reports whether the poison
 * took.
 */
#include "abilities/PoisonedStabAbility.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "player/PlayerOnScene.h"
#include "stats/Effect.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(PoisonedStabAbility);

void PoisonedStabAbility::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("_effect", _effect);
    v("_poisonEffect", _poisonEffect);
}

void PoisonedStabAbility::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!_effect) check.Fail(*this, "_effect", "names no effect");
    if (!_poisonEffect) check.Fail(*this, "_poisonEffect", "names no effect");
}

void PoisonedStabAbility::Activate() {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    Apply(_effect, player->stats.Get());
    const engine::Vec2 at = player->transform().position();
    // The query gives one collider at most. If that one leads to no enemy, nobody is poisoned,
    // even with another enemy in reach.
    engine::Collider2D* hit = engine::Physics2D::OverlapCircle(at, kReach, EnemyMask());
    EnemyStat* enemy = hit ? EnemyOf(*hit) : nullptr;
    // Counts as poisoned only if Apply also succeeds, so the announcement may say 0 targets with
    // an enemy in reach.
    const bool poisoned = enemy && Apply(_poisonEffect, enemy);
    Announce(std::string("targets ") + (poisoned ? "1" : "0") + ", damage 0, effects [" + _effect->EffectName +
            " on the adventurer" + (poisoned ? ", " + _poisonEffect->EffectName + " on " + enemy->gameObject().name : "") +
            "], push 0");
}
