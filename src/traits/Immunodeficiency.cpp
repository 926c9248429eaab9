/*
 * Points the inherited modifier at the poison resistance held by the Strength attribute.
 */
#include "traits/Immunodeficiency.h"

#include "engine/assets/AssetDatabase.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Immunodeficiency);

Stat& Immunodeficiency::Target(PlayerStat& stats) const {
    return stats.Strength.PoisonResistance;
}
