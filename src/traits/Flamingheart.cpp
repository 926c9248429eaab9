/*
 * Resolves the trait's target to FreezeResistance, found in the Intelligence group.
 */
#include "traits/Flamingheart.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Flamingheart);

Stat& Flamingheart::Target(PlayerStat& stats) const {
    return stats.Intelligence.FreezeResistance;
}
