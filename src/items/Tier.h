#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// Rarity: chooses the loot list and the slot frame's colour. Null items belong to no loot list.
enum class Tier : int { Null = 0, First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5 };

template <>
struct engine::EnumNames<Tier> {
    static constexpr std::pair<Tier, std::string_view> values[] = {
        {Tier::Null, "Null"},   {Tier::First, "First"},   {Tier::Second, "Second"},
        {Tier::Third, "Third"}, {Tier::Fourth, "Fourth"}, {Tier::Fifth, "Fifth"}};
};
