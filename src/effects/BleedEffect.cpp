/*
 * Each application runs the base effect step, then deals _intensity as effect damage to the
 * bearer.
 */
#include "effects/BleedEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/CharacterStat.h"

REGISTER_ASSET_KIND(BleedEffect);

void BleedEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (CharacterStat* bearer = Bearer()) bearer->TakeEffectDamage(_intensity, DamageSource{"effect", EffectName});
}
