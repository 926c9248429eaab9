/*
 * Resolves the trait's target to MaxHealth, which lives in the Strength group.
 */
#include "traits/BeatenAsAChild.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(BeatenAsAChild);

Stat& BeatenAsAChild::Target(PlayerStat& stats) const {
    return stats.Strength.MaxHealth;
}
