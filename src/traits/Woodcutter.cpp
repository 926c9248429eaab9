/*
 * Registers the trait as an asset kind and tells its equipment-bound base which items count and
 * which stat they raise.
 */
#include "traits/Woodcutter.h"

#include "engine/assets/AssetDatabase.h"
#include "items/MeleeWeapon.h"
#include "stats/PlayerStat.h"
#include "traits/AttackKind.h"

REGISTER_ASSET_KIND(Woodcutter);

bool Woodcutter::Matches(const EquipmentItem& item) const {
    const auto* weapon = dynamic_cast<const MeleeWeapon*>(&item);
    // The cast yields null for an item that is no MeleeWeapon, so weapon is tested before
    // WeaponType is read.
    return item.equipmentType == EquipmentType::Weapon && AttackKindOf(item) == AttackType::Melee && weapon &&
           weapon->WeaponType == MeleeWeapon::MeleType::TwoHanded;
}

Stat& Woodcutter::Target(PlayerStat& stats) const {
    return stats.physicalDamage;
}
