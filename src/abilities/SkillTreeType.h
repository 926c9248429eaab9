#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

/// The three trees an ability is learned in (SkillTree::TreeType).
enum class SkillTreeType : int { Fire = 0, Berserk = 1, Rober = 2 };

template <>
struct engine::EnumNames<SkillTreeType> {
    static constexpr std::pair<SkillTreeType, std::string_view> values[] = {
        {SkillTreeType::Fire, "Fire"}, {SkillTreeType::Berserk, "Berserk"}, {SkillTreeType::Rober, "Rober"}};
};
