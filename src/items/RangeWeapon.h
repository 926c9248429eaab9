#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "items/EquipmentItem.h"

/// Bows and crossbows: each attack looses an arrow (or bolt) along the facing direction.
class RangeWeapon : public EquipmentItem {
  public:
    EH_ASSET_KIND(RangeWeapon)

    enum class RangeType : int { bow = 0, crossbow = 1 };

    void Fields(engine::FieldVisitor& v) override;
    /// EquipmentItem's checks; an arrow template is required.
    void Validate(engine::AssetCheck& check) const override;
    /// A ranged asset always goes to the weapon slot.
    void OnLoaded() override { equipmentType = ::EquipmentType::Weapon; }
    /// The base, then Flat modifiers on attackSpeed, knockBack and pushForce.
    void Equip(PlayerStat& stats) override;
    void Unequip(PlayerStat& stats) override;
    /// Not fired (and free) while the adventurer faces no direction; else pays, then launches the arrow
    /// from the collider centre + the direction with the critical physical damage.
    void Attack(float physicalDamage, float magicDamage) override;
    AttackType Echo() override { return AttackType::Range; }

    RangeType WeaponType = RangeType::bow;
    float attackSpeedMofifier = 0.0f;
    float knockBackModifier = 0.0f;
    float pushForceMofifier = 0.0f;
    int requiredStamina = 0;
    int requiredMana = 0;
    int requiredHealth = 0;
    const engine::Template* arrow = nullptr;
    std::string prepareSound;
    std::string ReleaseSound;
};

template <>
struct engine::EnumNames<RangeWeapon::RangeType> {
    static constexpr std::pair<RangeWeapon::RangeType, std::string_view> values[] = {
        {RangeWeapon::RangeType::bow, "bow"}, {RangeWeapon::RangeType::crossbow, "crossbow"}};
};
