/*
 * Follows the owner's health and keeps a damage modifier on while it is under a share of the
 * maximum. ApplyTrait subscribes, the callback passes each change to HealthChanged, and the rage
 * mark stops the modifier from being added twice.
 */
#include "traits/Mad.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Ref.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"
#include "traits/TraitHolder.h"

REGISTER_ASSET_KIND(Mad);

void Mad::Fields(engine::FieldVisitor& v) {
    Trait::Fields(v);
    v("bonus", bonus);
    v("threshold", threshold);
}

void Mad::ApplyTrait(TraitHolder& holder) {
    _subscription.Reset();
    _rage = false;
    PlayerStat* stats = holder.Owner();
    if (!stats) return;
    // The callback holds a Ref, so it can find the owner gone and skip.
    engine::Ref<PlayerStat> owner(stats);
    _subscription = stats->OnHealthChanged.Subscribe([this, owner](float health) {
        if (PlayerStat* s = owner.Get()) HealthChanged(*s, health);
    });
}

void Mad::HealthChanged(PlayerStat& stats, float currentHealth) {
    // With a threshold of 0.1 and a maximum of 200 the limit is 20; a health of exactly 20 ends
    // the rage.
    const float limit = threshold * stats.Strength.MaxHealth.Value();
    if (currentHealth < limit) {
        if (_rage) return;
        stats.physicalDamage.AddModifier(StatModifier(bonus, StatModifierType::PercentAdd, Source()));
        _rage = true;
    } else {
        stats.physicalDamage.RemoveAllModifiersFromSource(Source());
        _rage = false;
    }
}
