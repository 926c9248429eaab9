/*
 * Resolves the trait's target to MaxMana in the Intelligence group.
 */
#include "traits/ExpandedMind.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(ExpandedMind);

Stat& ExpandedMind::Target(PlayerStat& stats) const {
    return stats.Intelligence.MaxMana;
}
