#include "effects/PoisonEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/CharacterStat.h"

REGISTER_ASSET_KIND(PoisonEffect);

void PoisonEffect::ApplyEffect() {
    Effect::ApplyEffect();
    CharacterStat* bearer = Bearer();
    if (!bearer) return;
    bearer->TakeEffectDamage(_intensity, DamageSource{"effect", EffectName});
    // The damage may have killed the bearer and removed this effect: a dead bearer is not slowed.
    bearer = Bearer();
    if (!bearer || _applied) return;
    bearer->ModifyMovementSpeed(SLOW);
    _applied = true;
}

void PoisonEffect::RemoveEffect() {
    // Giving back a slow that was never made would leave the bearer faster for good.
    if (_applied) {
        if (CharacterStat* bearer = Bearer()) bearer->ModifyMovementSpeed(-SLOW);
    }
    Effect::RemoveEffect();
}
