#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "items/EquipmentItem.h"

/// Staves: each attack casts a spell along the facing direction, its damage magical.
class MagicWeapon : public EquipmentItem {
  public:
    EH_ASSET_KIND(MagicWeapon)

    enum class MagicType : int { Nature = 0, Fire = 1, Death = 2 };

    void Fields(engine::FieldVisitor& v) override;
    /// EquipmentItem's checks; a spell template is required.
    void Validate(engine::AssetCheck& check) const override;
    void OnLoaded() override { equipmentType = ::EquipmentType::Weapon; }
    /// The base, then Flat modifiers on castSpeed, knockBack and pushForce.
    void Equip(PlayerStat& stats) override;
    void Unequip(PlayerStat& stats) override;
    /// As the ranged shot with the spell: physical part `magicDamage`, magic part and flag from the
    /// magical critical damage.
    void Attack(float physicalDamage, float magicDamage) override;
    AttackType Echo() override { return AttackType::Magic; }

    MagicType WeaponType = MagicType::Nature;
    float castSpeedMofifier = 0.0f;
    float knockBackModifier = 0.0f;
    float pushForceMofifier = 0.0f;
    int requiredMana = 0;
    int requiredStamina = 0;
    int requiredHealth = 0;
    const engine::Template* spell = nullptr;
    std::string prepareSound;
    std::string ReleaseSound;
};

template <>
struct engine::EnumNames<MagicWeapon::MagicType> {
    static constexpr std::pair<MagicWeapon::MagicType, std::string_view> values[] = {
        {MagicWeapon::MagicType::Nature, "Nature"},
        {MagicWeapon::MagicType::Fire, "Fire"},
        {MagicWeapon::MagicType::Death, "Death"}};
};
