#include "effects/BleedEffect.h"

#include "effects/EffectKinds.h"
#include "stats/CharacterStat.h"

REGISTER_EFFECT(BleedEffect);

void BleedEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (CharacterStat* bearer = Bearer()) bearer->TakeEffectDamage(_intensity);
}
