/*
 * Picks MaxMana, held under Intelligence, as the statistic to modify.
 */
#include "traits/ThreeHead.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(ThreeHead);

Stat& ThreeHead::Target(PlayerStat& stats) const {
    return stats.Intelligence.MaxMana;
}
