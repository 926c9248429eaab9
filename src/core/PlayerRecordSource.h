#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What a player record is built from: the live adventurer (statistics, inventory, equipment, skin,
/// traits, contracts) and the ability manager. The live objects' owner implements it; the record's
/// layout does not depend on who that is.
class PlayerRecordSource {
  public:
    /// An item held in a slot: its ID and how many are stacked there.
    using SlotItem = std::optional<std::array<int32_t, 2>>;

    virtual ~PlayerRecordSource() = default;

    /// Name of the scene object that carries the player statistics.
    virtual std::string GameObjectName() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual float CurrentMana() const = 0;
    virtual float CurrentStamina() const = 0;
    /// Strength 0, Agility 1, Intelligence 2: the base plus every modifier on it.
    virtual float AttributeBaseValue(int attribute) const = 0;
    virtual int32_t Level() const = 0;
    virtual int32_t Xp() const = 0;
    virtual int32_t StatPoints() const = 0;
    virtual int32_t SkillPoints() const = 0;
    virtual std::string CharacterName() const = 0;
    virtual int32_t SkinIndex() const = 0;
    /// IDs of the trait list, in order (may hold fewer than three).
    virtual std::vector<int32_t> TraitIds() const = 0;
    virtual int32_t Gold() const = 0;
    /// One entry per inventory slot, in slot order.
    virtual std::vector<SlotItem> InventorySlots() const = 0;
    /// One entry per quick slot of the inventory.
    virtual std::vector<SlotItem> QuickSlots() const = 0;
    /// Contracts held, in the holder's order: item ID and current score.
    virtual std::vector<std::array<int32_t, 2>> Contracts() const = 0;
    /// The ability quick slots in order: the held ability's ID, or none.
    virtual std::vector<std::optional<int32_t>> AbilityQuickSlots() const = 0;
    /// IDs of the unlocked abilities, in the ability manager's order.
    virtual std::vector<int32_t> UnlockedAbilities() const = 0;
    /// One entry per equipment slot: the equipped item's ID, or none.
    virtual std::vector<std::optional<int32_t>> EquipmentSlots() const = 0;
};
