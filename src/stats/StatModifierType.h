#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// The numbers double as the default evaluation order: every Flat before every PercentAdd before every
// PercentMult.
enum class StatModifierType : int { Flat = 10, PercentAdd = 20, PercentMult = 30 };

template <>
struct engine::EnumNames<StatModifierType> {
    static constexpr std::pair<StatModifierType, std::string_view> values[] = {
        {StatModifierType::Flat, "Flat"},
        {StatModifierType::PercentAdd, "PercentAdd"},
        {StatModifierType::PercentMult, "PercentMult"}};
};
