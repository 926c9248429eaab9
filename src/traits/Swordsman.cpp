/*
 * Ties the trait to one-handed melee weapons and to the physicalDamage statistic.
 */
#include "traits/Swordsman.h"

#include "engine/assets/AssetDatabase.h"
#include "items/MeleeWeapon.h"
#include "stats/PlayerStat.h"
#include "traits/AttackKind.h"

REGISTER_ASSET_KIND(Swordsman);

bool Swordsman::Matches(const EquipmentItem& item) const {
    // Null for an item that is no MeleeWeapon, so it is tested before WeaponType is read.
    const auto* weapon = dynamic_cast<const MeleeWeapon*>(&item);
    return item.equipmentType == EquipmentType::Weapon && AttackKindOf(item) == AttackType::Melee && weapon &&
           weapon->WeaponType == MeleeWeapon::MeleType::OneHanded;
}

Stat& Swordsman::Target(PlayerStat& stats) const {
    return stats.physicalDamage;
}
