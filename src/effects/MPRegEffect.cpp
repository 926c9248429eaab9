/*
 * Adds _intensity to the mana of whoever Player() finds, bearer or not.
 */
#include "effects/MPRegEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(MPRegEffect);

void MPRegEffect::ApplyEffect() {
    Effect::ApplyEffect();
    if (PlayerStat* player = Player()) player->ModifyMana(_intensity);
}
