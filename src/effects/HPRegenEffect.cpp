/*
 * Heals whoever Player() finds, which need not be the bearer, by _intensity.
 */
#include "effects/HPRegenEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(HPRegenEffect);

void HPRegenEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (PlayerStat* player = Player()) player->ModifyHealth(_intensity);
}
