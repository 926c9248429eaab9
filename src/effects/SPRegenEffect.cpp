/*
 * Gives _intensity stamina to whoever Player() finds, after the base step has run.
 */
#include "effects/SPRegenEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(SPRegenEffect);

void SPRegenEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (PlayerStat* player = Player()) player->ModifyStamina(_intensity);
}
