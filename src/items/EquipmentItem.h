#pragma once
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/render/SpriteFrames.h"
#include "items/AttackType.h"
#include "items/EAttackAnimationType.h"
#include "items/EquipmentType.h"
#include "items/Item.h"

class Effect;
class PlayerStat;
class Stat;
namespace engine {
class Template;
}

/// Armour, rings, amulets, runes and attribute pieces; the base of the weapons. Equipping adds the
/// piece's bonuses to the adventurer's statistics as modifiers made by the item, so unequipping removes
/// exactly those, whatever other items, effects and traits added.
class EquipmentItem : public Item {
  public:
    EH_ASSET_KIND(EquipmentItem)

    enum class ArmorType : int { None = 0, Magical = 1, Physical = 2 };

    void Fields(engine::FieldVisitor& v) override;
    /// Item's checks, and no negative requirement; equipment stacks 1.
    void Validate(engine::AssetCheck& check) const override;

    /// Equipment is worn, not used.
    void Use() override {}
    /// Adds the bonuses in their fixed order (a bonus of 0 adds nothing): flat physical damage, flat
    /// physical protection (7 or more also cuts the dodge chance), flat magic damage and protection, the
    /// three attributes, then the four percentages.
    virtual void Equip(PlayerStat& stats);
    /// Removes this item's modifiers from every statistic Equip touches, then caps health, mana and
    /// stamina at the maxima that are left.
    virtual void Unequip(PlayerStat& stats);
    /// The strike; nothing for pieces that are not weapons.
    virtual void Attack(float physicalDamage, float magicDamage);
    virtual AttackType Echo() { return AttackType::None; }

    ::EquipmentType EquipmentType() const { return equipmentType; }
    void EquipmentType(::EquipmentType type) { equipmentType = type; }
    const engine::SpriteFrames& Animation() const { return IdleAnimation; }
    /// The flat physical damage bonus.
    int GetDamageBonus() const { return physicalDamageBonus; }
    /// Whether the adventurer may put it on: the attribute requirements (modifiers included), then the
    /// requirement trait in force (PlayerStat::EquipmentTraitReq).
    bool CheckRequirenments(const PlayerStat& stats) const;

    ArmorType EqipmnetArmorType = ArmorType::None;
    ::EquipmentType equipmentType = ::EquipmentType::Armor;
    EAttackAnimationType AttackAnimationType = EAttackAnimationType::none;
    engine::SpriteFrames IdleAnimation;
    int physicalDamageBonus = 0;
    int physicalProtectionBonus = 0;
    int magicDamageBonus = 0;
    int magicProtectionBonus = 0;
    int willBonus = 0;
    int vitalityBonus = 0;
    int mindBonus = 0;
    int agilityBonus = 0;
    float physicalDamagePercentBonus = 0.0f;
    float physicalProtectionPercentBonus = 0.0f;
    float magicDamagePercentBonus = 0.0f;
    float magicProtectionPercentBonus = 0.0f;
    int requiredStrength = 0;
    int requiredIntelligence = 0;
    int requiredAgility = 0;
    Effect* _effect = nullptr;
    const engine::Template* AttackEffect = nullptr;

  protected:
    /// Flat modifiers made by this item: one for each statistic whose value is not 0.
    void AddFlatModifiers(std::initializer_list<std::pair<Stat*, float>> changes) const;
    /// Removes this item's modifiers from each statistic.
    void RemoveModifiers(std::initializer_list<Stat*> stats) const;
    /// A fault for each field whose value is not a finite number.
    void RequireFinite(engine::AssetCheck& check,
                       std::initializer_list<std::pair<const char*, float>> fields) const;
    /// The ranged and magic shot: along the facing (nothing, and free, while it is zero), paid, then the
    /// projectile launched from the collider centre + the unit direction. A spell carries magicDamage as its
    /// physical part and the magical critical damage as its magic part; an arrow the critical physical
    /// damage and magicDamage.
    void ShootAlongFacing(const engine::Template* projectile, int mana, int health, int stamina,
                          float magicDamage, bool spell);
    /// A strike's costs (signed changes, normally negative): mana, then health, then stamina, stopping at
    /// the first refusal; changes already made stay.
    static bool PayCosts(PlayerStat& stats, int mana, int health, int stamina);
    /// Health, mana and stamina no higher than their maxima (a piece that raised a maximum came off).
    static void CapVitals(PlayerStat& stats);
};

template <>
struct engine::EnumNames<EquipmentItem::ArmorType> {
    static constexpr std::pair<EquipmentItem::ArmorType, std::string_view> values[] = {
        {EquipmentItem::ArmorType::None, "None"},
        {EquipmentItem::ArmorType::Magical, "Magical"},
        {EquipmentItem::ArmorType::Physical, "Physical"}};
};
