#include "items/MagicWeapon.h"

#include <cmath>

#include "stats/Effect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "items/FlyingObject.h"
#include "items/ItemLinks.h"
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
    const std::pair<const char*, float> modifiers[] = {
        {"castSpeedMofifier", castSpeedMofifier}, {"knockBackModifier", knockBackModifier}, {"pushForceMofifier", pushForceMofifier}};
    for (const auto& [path, value] : modifiers)
        if (!std::isfinite(value)) check.Fail(*this, path, "must be a finite number");
}

void MagicWeapon::Equip(PlayerStat& stats) {
    EquipmentItem::Equip(stats);
    const ModifierSource source = Source();
    auto flat = [&](Stat& stat, float value) {
        if (value != 0.0f) stat.AddModifier(StatModifier(value, StatModifierType::Flat, source));
    };
    flat(stats.castSpeed, castSpeedMofifier);
    flat(stats.knockBack, knockBackModifier);
    flat(stats.pushForce, pushForceMofifier);
}

void MagicWeapon::Unequip(PlayerStat& stats) {
    EquipmentItem::Unequip(stats);
    for (Stat* stat : {&stats.castSpeed, &stats.knockBack, &stats.pushForce}) stat->RemoveAllModifiersFromSource(Source());
}

void MagicWeapon::Attack(float, float magicDamage) {
    PlayerStat* stats = ItemLinks::Player();
    if (!stats) return;
    const engine::Vec2 direction = ItemLinks::Facing().Normalized();
    if (direction.x == 0.0f && direction.y == 0.0f) return;  // never faced anywhere: no spell, no cost
    if (!PayCosts(*stats, requiredMana, requiredHealth, requiredStamina)) return;
    const auto [damage, critical] = stats->GetMagicalCritDamage();
    const float knockBack = stats->knockBack.Value();
    FlyingObject::Launch(spell, ItemLinks::ColliderCenter() + direction, magicDamage, damage, direction, critical,
                         knockBack, _effect, true);
    engine::Log::Debug("spell " + itemName + ": damage " + std::to_string(magicDamage) + " + " +
                       std::to_string(damage) + " magic, knock-back " + std::to_string(knockBack));
}
