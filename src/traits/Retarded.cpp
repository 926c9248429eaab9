/*
 * Sets the base value of the Agility attribute's own statistic to 0.
 */
#include "traits/Retarded.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Retarded);

void Retarded::Zero(PlayerStat& stats) const {
    stats.Agility.AttributeStat().baseValue = 0.0f;
}
