/*
 * Turns a bow's authored values into stat modifiers while worn and into a paid arrow on each
 * attack. It follows the same pattern as MagicWeapon but changes attackSpeed where that one
 * changes castSpeed. The shot itself, with its costs, is left to ShootAlongFacing.
 */
#include "items/RangeWeapon.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Template.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(RangeWeapon);

void RangeWeapon::Fields(engine::FieldVisitor& v) {
    EquipmentItem::Fields(v);
    v("WeaponType", WeaponType);
    v("attackSpeedMofifier", attackSpeedMofifier);
    v("knockBackModifier", knockBackModifier);
    v("pushForceMofifier", pushForceMofifier);
    v("requiredStamina", requiredStamina);
    v("requiredMana", requiredMana);
    v("requiredHealth", requiredHealth);
    v("arrow", arrow);
    v("prepareSound", prepareSound);
    v("ReleaseSound", ReleaseSound);
}

void RangeWeapon::Validate(engine::AssetCheck& check) const {
    EquipmentItem::Validate(check);
    if (!arrow) check.Fail(*this, "arrow", "names no projectile template: the weapon could not shoot");
    RequireFinite(check, {{"attackSpeedMofifier", attackSpeedMofifier},
                          {"knockBackModifier", knockBackModifier},
                          {"pushForceMofifier", pushForceMofifier}});
}

void RangeWeapon::Equip(PlayerStat& stats) {
    EquipmentItem::Equip(stats);
    AddFlatModifiers({{&stats.attackSpeed, attackSpeedMofifier},
                      {&stats.knockBack, knockBackModifier},
                      {&stats.pushForce, pushForceMofifier}});
}

// Has to mirror the list in Equip, so that taking the bow off leaves none of its bonuses behind.
void RangeWeapon::Unequip(PlayerStat& stats) {
    EquipmentItem::Unequip(stats);
    RemoveModifiers({&stats.attackSpeed, &stats.knockBack, &stats.pushForce});
}

// The physical argument is unused. Keep the costs in the order mana, health, stamina, which
// differs from the order of the fields.
void RangeWeapon::Attack(float, float magicDamage) {
    ShootAlongFacing(arrow, requiredMana, requiredHealth, requiredStamina, magicDamage, false);
}
