/*
 * Turns the adventurer's strength into a flat damage modifier on the bearer, tagged with Source()
 * so that removal can find it.
 */
#include "effects/RecklessnessEffect.h"

#include <cmath>
#include "engine/assets/AssetDatabase.h"

#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(RecklessnessEffect);

float RecklessnessEffect::DamageBonus(float strength) {
    // Strength 20 gives a share of 0.3, then 30 / 1.3 = 23.07, cut to 23; growth flattens towards
    // 100.
    const float share = 0.015f * strength;
    return std::trunc(100.0f * share / (share + 1.0f));
}

void RecklessnessEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (_applied) return;
    CharacterStat* bearer = Bearer();
    PlayerStat* player = Player();
    if (!bearer || !player) return;
    bearer->physicalDamage.AddModifier(
        StatModifier(DamageBonus(player->Strength.GetBaseValue()), StatModifierType::Flat, Source()));
    _applied = true;
}

void RecklessnessEffect::RemoveEffect() {
    if (CharacterStat* bearer = Bearer()) {
        bearer->physicalDamage.RemoveAllModifiersFromSource(Source());
        bearer->physicalProtection.RemoveAllModifiersFromSource(Source());
    }
    Effect::RemoveEffect();
}
