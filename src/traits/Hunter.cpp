/*
 * Limits the damage bonus to weapons whose range type is bow, the counterpart of EagleEye.
 */
#include "traits/Hunter.h"

#include "engine/assets/AssetDatabase.h"
#include "items/RangeWeapon.h"
#include "stats/PlayerStat.h"
#include "traits/AttackKind.h"

REGISTER_ASSET_KIND(Hunter);

bool Hunter::Matches(const EquipmentItem& item) const {
    // Null for a piece of another class, so WeaponType is read only after the pointer test.
    const auto* weapon = dynamic_cast<const RangeWeapon*>(&item);
    return item.equipmentType == EquipmentType::Weapon && AttackKindOf(item) == AttackType::Range && weapon &&
           weapon->WeaponType == RangeWeapon::RangeType::bow;
}

Stat& Hunter::Target(PlayerStat& stats) const {
    return stats.physicalDamage;
}
