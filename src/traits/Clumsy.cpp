/*
 * Resolves the trait's target to dodgeChance in the Agility group.
 */
#include "traits/Clumsy.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Clumsy);

Stat& Clumsy::Target(PlayerStat& stats) const {
    return stats.Agility.dodgeChance;
}
