/*
 * Writes the attribute's base value directly and calls no recalculation.
 */
#include "traits/Idiot.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Idiot);

void Idiot::Zero(PlayerStat& stats) const {
    stats.Intelligence.AttributeStat().baseValue = 0.0f;
}
