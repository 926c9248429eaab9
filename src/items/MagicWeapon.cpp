/*
 * Feeds a staff's authored values into two uses: stat modifiers while it is worn and a projectile
 * on each attack. Both build on EquipmentItem, whose version runs first in the overrides that
 * extend it. Equip and Unequip have to name the same three stats, or a bonus would outlive the
 * weapon.
 */
#include "items/MagicWeapon.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Template.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(MagicWeapon);

void MagicWeapon::Fields(engine::FieldVisitor& v) {
    EquipmentItem::Fields(v);
    v("WeaponType", WeaponType);
    v("castSpeedMofifier", castSpeedMofifier);
    v("knockBackModifier", knockBackModifier);
    v("pushForceMofifier", pushForceMofifier);
    v("requiredMana", requiredMana);
    v("requiredStamina", requiredStamina);
    v("requiredHealth", requiredHealth);
    v("spell", spell);
    v("prepareSound", prepareSound);
    v("ReleaseSound", ReleaseSound);
}

void MagicWeapon::Validate(engine::AssetCheck& check) const {
    EquipmentItem::Validate(check);
    if (!spell) check.Fail(*this, "spell", "names no projectile template: the weapon could not shoot");
    RequireFinite(check, {{"castSpeedMofifier", castSpeedMofifier},
                          {"knockBackModifier", knockBackModifier},
                          {"pushForceMofifier", pushForceMofifier}});
}

void MagicWeapon::Equip(PlayerStat& stats) {
    EquipmentItem::Equip(stats);
    AddFlatModifiers({{&stats.castSpeed, castSpeedMofifier},
                      {&stats.knockBack, knockBackModifier},
                      {&stats.pushForce, pushForceMofifier}});
}

void MagicWeapon::Unequip(PlayerStat& stats) {
    EquipmentItem::Unequip(stats);
    RemoveModifiers({&stats.castSpeed, &stats.knockBack, &stats.pushForce});
}

// The physical argument is ignored. All three costs are ints passed as mana, health, stamina, so
// swapping them would still compile. The final true sets this shot apart from RangeWeapon's, which
// passes false.
void MagicWeapon::Attack(float, float magicDamage) {
    ShootAlongFacing(spell, requiredMana, requiredHealth, requiredStamina, magicDamage, true);
}
