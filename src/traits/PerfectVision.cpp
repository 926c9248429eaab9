/*
 * Points the inherited modifier at the maximum stamina held by the Agility attribute.
 */
#include "traits/PerfectVision.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(PerfectVision);

Stat& PerfectVision::Target(PlayerStat& stats) const {
    return stats.Agility.MaxStamina;
}
