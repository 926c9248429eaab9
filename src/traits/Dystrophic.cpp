/*
 * Leaves the zeroing to the Strength group's own MakeAbsolute.
 */
#include "traits/Dystrophic.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Dystrophic);

void Dystrophic::Zero(PlayerStat& stats) const {
    stats.Strength.MakeAbsolute();
}
