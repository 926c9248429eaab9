/*
 * Each application runs the base effect step, then burns the bearer for _intensity effect damage.
 */
#include "effects/FireEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/CharacterStat.h"

REGISTER_ASSET_KIND(FireEffect);

void FireEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (CharacterStat* bearer = Bearer()) bearer->TakeEffectDamage(_intensity, DamageSource{"effect", EffectName});
}
