/*
 * Applies two lasting changes to the holder's owner in one call: dodging is held at zero and
 * physical protection rises by a flat amount. Both amounts are authored fields, read after those
 * of Trait.
 */
#include "traits/DwarvenCurse.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"
#include "traits/TraitHolder.h"

REGISTER_ASSET_KIND(DwarvenCurse);

void DwarvenCurse::Fields(engine::FieldVisitor& v) {
    Trait::Fields(v);
    v("protection", protection);
    v("dodgeMultiplier", dodgeMultiplier);
}

void DwarvenCurse::ApplyTrait(TraitHolder& holder) {
    PlayerStat* stats = holder.Owner();
    // A holder without an owner is left untouched.
    if (!stats) return;
    // The next Agility recalculation writes the base again; the multiplier keeps the chance at 0.
    stats->Agility.dodgeChance.baseValue = 0.0f;
    stats->Agility.dodgeChance.AddModifier(StatModifier(dodgeMultiplier, StatModifierType::PercentMult, Source()));
    stats->physicalProtection.AddModifier(StatModifier(protection, StatModifierType::Flat));
}
