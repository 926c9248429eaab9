#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

/// The windows of the player panel, and what a navigation button asks for.
enum class WindowType { Inventory = 0, Stats = 1, SkillTree = 2, QuestBook = 3, ReturnOption = 4, None = 5 };

template <>
struct engine::EnumNames<WindowType> {
    using W = WindowType;
    static constexpr std::pair<W, std::string_view> values[] = {
        {W::Inventory, "Inventory"}, {W::Stats, "Stats"},           {W::SkillTree, "SkillTree"},
        {W::QuestBook, "QuestBook"}, {W::ReturnOption, "ReturnOption"}, {W::None, "None"}};
};
