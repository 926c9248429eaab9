#include "effects/SPRegenEffect.h"

#include "effects/EffectKinds.h"
#include "stats/PlayerStat.h"

REGISTER_EFFECT(SPRegenEffect);

void SPRegenEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (PlayerStat* player = Player()) player->ModifyStamina(_intensity);
}
