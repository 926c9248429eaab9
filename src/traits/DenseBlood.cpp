/*
 * Resolves the trait's target to BleedResistance, found in the Strength group.
 */
#include "traits/DenseBlood.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(DenseBlood);

Stat& DenseBlood::Target(PlayerStat& stats) const {
    return stats.Strength.BleedResistance;
}
