#include "effects/HPRegenEffect.h"

#include "effects/EffectKinds.h"
#include "stats/PlayerStat.h"

REGISTER_EFFECT(HPRegenEffect);

void HPRegenEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (PlayerStat* player = Player()) player->ModifyHealth(_intensity);
}
