/*
 * Points the inherited modifier at the maximum stamina held by Agility.
 */
#include "traits/Smoker.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Smoker);

Stat& Smoker::Target(PlayerStat& stats) const {
    return stats.Agility.MaxStamina;
}
