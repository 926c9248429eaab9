/*
 * Defines the kinds of attack and pairs each with its text through an EnumNames specialization.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// How an equipment piece attacks (EquipmentItem::Echo).
enum class AttackType : int { Melee = 0, Range = 1, Magic = 2, None = 3 };

// An enumerator added above needs its pair here too, or the table holds no name for it.
template <>
struct engine::EnumNames<AttackType> {
    static constexpr std::pair<AttackType, std::string_view> values[] = {{AttackType::Melee, "Melee"},
                                                                         {AttackType::Range, "Range"},
                                                                         {AttackType::Magic, "Magic"},
                                                                         {AttackType::None, "None"}};
};
