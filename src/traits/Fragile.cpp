/*
 * Resolves the trait's target to MaxHealth, as BeatenAsAChild does.
 */
#include "traits/Fragile.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Fragile);

Stat& Fragile::Target(PlayerStat& stats) const {
    return stats.Strength.MaxHealth;
}
