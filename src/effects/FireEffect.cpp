#include "effects/FireEffect.h"

#include "effects/EffectKinds.h"
#include "stats/CharacterStat.h"

REGISTER_EFFECT(FireEffect);

void FireEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (CharacterStat* bearer = Bearer()) bearer->TakeEffectDamage(_intensity);
}
