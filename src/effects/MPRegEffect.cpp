#include "effects/MPRegEffect.h"

#include "effects/EffectKinds.h"
#include "stats/PlayerStat.h"

REGISTER_EFFECT(MPRegEffect);

void MPRegEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (PlayerStat* player = Player()) player->ModifyMana(_intensity);
}
