#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// Attribute kinds of the point and save interfaces. Will names no attribute and is ignored.
enum class StatType : int { Will = 0, Physique = 1, Mind = 2, Reaction = 3 };

template <>
struct engine::EnumNames<StatType> {
    static constexpr std::pair<StatType, std::string_view> values[] = {{StatType::Will, "Will"},
                                                                       {StatType::Physique, "Physique"},
                                                                       {StatType::Mind, "Mind"},
                                                                       {StatType::Reaction, "Reaction"}};
};
