/*
 * Puts one modifier on a statistic: the subclass picks the statistic through Target and decides
 * through HasSource whether the modifier carries the trait's source.
 */
#include "traits/ModifierTrait.h"

#include "engine/core/FieldIO.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"
#include "traits/TraitHolder.h"

void ModifierTrait::Fields(engine::FieldVisitor& v) {
    Trait::Fields(v);
    v("value", value);
    v("modifierType", modifierType);
}

void ModifierTrait::ApplyTrait(TraitHolder& holder) {
    PlayerStat* stats = holder.Owner();
    if (!stats) return;
    Target(*stats).AddModifier(StatModifier(value, modifierType, HasSource() ? Source() : ModifierSource{}));
}
