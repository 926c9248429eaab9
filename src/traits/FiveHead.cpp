/*
 * Resolves the trait's target to MaxMana, as ExpandedMind does.
 */
#include "traits/FiveHead.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(FiveHead);

Stat& FiveHead::Target(PlayerStat& stats) const {
    return stats.Intelligence.MaxMana;
}
