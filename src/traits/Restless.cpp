/*
 * Points the inherited modifier at the dodge chance held by Agility.
 */
#include "traits/Restless.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Restless);

Stat& Restless::Target(PlayerStat& stats) const {
    return stats.Agility.dodgeChance;
}
