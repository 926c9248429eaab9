/*
 * Resolves the trait's target to MaxStamina in the Agility group.
 */
#include "traits/Concentrated.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Concentrated);

Stat& Concentrated::Target(PlayerStat& stats) const {
    return stats.Agility.MaxStamina;
}
