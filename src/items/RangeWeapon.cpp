#include "items/RangeWeapon.h"

#include <cmath>

#include "stats/Effect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "items/FlyingObject.h"
#include "items/ItemLinks.h"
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
    const std::pair<const char*, float> modifiers[] = {
        {"attackSpeedMofifier", attackSpeedMofifier}, {"knockBackModifier", knockBackModifier}, {"pushForceMofifier", pushForceMofifier}};
    for (const auto& [path, value] : modifiers)
        if (!std::isfinite(value)) check.Fail(*this, path, "must be a finite number");
}

void RangeWeapon::Equip(PlayerStat& stats) {
    EquipmentItem::Equip(stats);
    const ModifierSource source = Source();
    auto flat = [&](Stat& stat, float value) {
        if (value != 0.0f) stat.AddModifier(StatModifier(value, StatModifierType::Flat, source));
    };
    flat(stats.attackSpeed, attackSpeedMofifier);
    flat(stats.knockBack, knockBackModifier);
    flat(stats.pushForce, pushForceMofifier);
}

void RangeWeapon::Unequip(PlayerStat& stats) {
    EquipmentItem::Unequip(stats);
    for (Stat* stat : {&stats.attackSpeed, &stats.knockBack, &stats.pushForce}) stat->RemoveAllModifiersFromSource(Source());
}

void RangeWeapon::Attack(float, float magicDamage) {
    PlayerStat* stats = ItemLinks::Player();
    if (!stats) return;
    const engine::Vec2 direction = ItemLinks::Facing().Normalized();
    if (direction.x == 0.0f && direction.y == 0.0f) return;  // never faced anywhere: no shot, no cost
    if (!PayCosts(*stats, requiredMana, requiredHealth, requiredStamina)) return;
    const auto [damage, critical] = stats->GetPhysicalCritDamage();
    const float knockBack = stats->knockBack.Value();
    FlyingObject::Launch(arrow, ItemLinks::ColliderCenter() + direction, damage, magicDamage, direction, critical,
                         knockBack, _effect, true);
    engine::Log::Debug("shot " + itemName + ": damage " + std::to_string(damage) + " + " + std::to_string(magicDamage) +
                       " magic, knock-back " + std::to_string(knockBack));
}
