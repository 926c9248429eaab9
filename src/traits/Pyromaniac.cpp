/*
 * Decides which equipment counts for this trait and which statistic it affects.
 */
#include "traits/Pyromaniac.h"

#include "engine/assets/AssetDatabase.h"
#include "items/MagicWeapon.h"
#include "stats/PlayerStat.h"
#include "traits/AttackKind.h"

REGISTER_ASSET_KIND(Pyromaniac);

bool Pyromaniac::Matches(const EquipmentItem& item) const {
    // Null for an item that is not a MagicWeapon; the test of weapon below must stay ahead of the
    // read of WeaponType.
    const auto* weapon = dynamic_cast<const MagicWeapon*>(&item);
    return item.equipmentType == EquipmentType::Weapon && AttackKindOf(item) == AttackType::Magic && weapon &&
           weapon->WeaponType == MagicWeapon::MagicType::Fire;
}

Stat& Pyromaniac::Target(PlayerStat& stats) const {
    return stats.magicDamage;
}
