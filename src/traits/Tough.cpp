/*
 * Picks MaxHealth, held under Strength, as the statistic to modify.
 */
#include "traits/Tough.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Tough);

Stat& Tough::Target(PlayerStat& stats) const {
    return stats.Strength.MaxHealth;
}
