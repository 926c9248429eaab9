/*
 * Lists the kinds of equipment and ties each to its text name.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// The equipment slot that accepts an item.
enum class EquipmentType : int { Weapon = 0, Armor = 1, Ring = 2, Amulet = 3, Rune = 4, Attribute = 5 };

template <>
struct engine::EnumNames<EquipmentType> {
    // Holds one row per enumerator; a value added to the enum needs its row here too.
    static constexpr std::pair<EquipmentType, std::string_view> values[] = {
        {EquipmentType::Weapon, "Weapon"}, {EquipmentType::Armor, "Armor"},
        {EquipmentType::Ring, "Ring"},     {EquipmentType::Amulet, "Amulet"},
        {EquipmentType::Rune, "Rune"},     {EquipmentType::Attribute, "Attribute"}};
};
