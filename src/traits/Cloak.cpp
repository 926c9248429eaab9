/*
 * Ties the bonus to pieces that are both Armor and of the Magical armour type; a magical piece in
 * another equipment type does not count.
 */
#include "traits/Cloak.h"

#include "engine/assets/AssetDatabase.h"
#include "items/EquipmentItem.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(Cloak);

bool Cloak::Matches(const EquipmentItem& item) const {
    return item.equipmentType == EquipmentType::Armor && item.EqipmnetArmorType == EquipmentItem::ArmorType::Magical;
}

Stat& Cloak::Target(PlayerStat& stats) const {
    return stats.magicProtection;
}
