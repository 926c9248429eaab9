/*
 * Supplies the data a player record is built from as public fields with ready defaults. A test
 * changes the fields it cares about and hands the object over as a PlayerRecordSource, whose
 * getters pass the present values on.
 */
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerRecordSource.h"

// A live player made of plain values, for building records.
class FakePlayer : public PlayerRecordSource {
  public:
    std::string objectName = "Knight(Clone)";
    float hp = 80.5f, mp = 20.0f, sp = 33.25f;
    std::array<float, 3> attributes = {12.0f, 9.5f, 4.0f};
    int32_t level = 7, xp = 140, statPoints = 2, skillPoints = 1, skin = 3, gold = 950;
    std::string name = "Bram";
    std::vector<int32_t> traits = {11, 12, 13};
    // The containers start with a fixed number of empty slots: six in the inventory and four quick
    // slots here, three for abilities and five for equipment below.
    std::vector<SlotItem> inventory = std::vector<SlotItem>(6);
    std::vector<SlotItem> quick = std::vector<SlotItem>(4);
    std::vector<std::array<int32_t, 2>> contracts;
    // nullopt marks an empty slot, which keeps it apart from an ability with id 0.
    std::vector<std::optional<int32_t>> abilitySlots = {std::nullopt, std::nullopt, std::nullopt};
    std::vector<int32_t> unlocked;
    std::vector<std::optional<int32_t>> equipment = std::vector<std::optional<int32_t>>(5);
    std::function<void()> onRead;  // runs while a record is being built

    std::string GameObjectName() const override {
        // The hook runs from this getter alone, and before the name is returned, so a change it
        // makes to objectName shows in the result. The check is needed because calling an empty
        // std::function throws.
        if (onRead) onRead();
        return objectName;
    }
    float CurrentHealth() const override { return hp; }
    float CurrentMana() const override { return mp; }
    float CurrentStamina() const override { return sp; }
    // The index must be 0, 1 or 2 and is not checked; 1 gives 9.5 by default.
    float AttributeBaseValue(int a) const override { return attributes[static_cast<size_t>(a)]; }
    int32_t Level() const override { return level; }
    int32_t Xp() const override { return xp; }
    int32_t StatPoints() const override { return statPoints; }
    int32_t SkillPoints() const override { return skillPoints; }
    std::string CharacterName() const override { return name; }
    int32_t SkinIndex() const override { return skin; }
    std::vector<int32_t> TraitIds() const override { return traits; }
    int32_t Gold() const override { return gold; }
    std::vector<SlotItem> InventorySlots() const override { return inventory; }
    std::vector<SlotItem> QuickSlots() const override { return quick; }
    std::vector<std::array<int32_t, 2>> Contracts() const override { return contracts; }
    std::vector<std::optional<int32_t>> AbilityQuickSlots() const override { return abilitySlots; }
    std::vector<int32_t> UnlockedAbilities() const override { return unlocked; }
    std::vector<std::optional<int32_t>> EquipmentSlots() const override { return equipment; }
};
