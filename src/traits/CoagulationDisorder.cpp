/*
 * Resolves the trait's target to BleedResistance, the same statistic DenseBlood uses.
 */
#include "traits/CoagulationDisorder.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(CoagulationDisorder);

Stat& CoagulationDisorder::Target(PlayerStat& stats) const {
    return stats.Strength.BleedResistance;
}
