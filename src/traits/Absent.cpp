/*
 * Hands out DazeResistance by reference, so callers change the owner's live statistic.
 */
#include "traits/Absent.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Absent);

Stat& Absent::Target(PlayerStat& stats) const {
    return stats.Strength.DazeResistance;
}
