/*
 * Limits the damage bonus to weapons whose range type is crossbow, so a bow does not count.
 */
#include "traits/EagleEye.h"

#include "engine/assets/AssetDatabase.h"
#include "items/RangeWeapon.h"
#include "stats/PlayerStat.h"
#include "traits/AttackKind.h"

REGISTER_ASSET_KIND(EagleEye);

bool EagleEye::Matches(const EquipmentItem& item) const {
    // Gives null for a piece that is no RangeWeapon, hence the check before WeaponType is read.
    const auto* weapon = dynamic_cast<const RangeWeapon*>(&item);
    return item.equipmentType == EquipmentType::Weapon && AttackKindOf(item) == AttackType::Range && weapon &&
           weapon->WeaponType == RangeWeapon::RangeType::crossbow;
}

Stat& EagleEye::Target(PlayerStat& stats) const {
    return stats.physicalDamage;
}
