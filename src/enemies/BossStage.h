#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

/// The golem's stage; the second is faster and chains three blows.
enum class BossStage : int32_t { First = 0, Second = 1 };

template <>
struct engine::EnumNames<BossStage> {
    static constexpr std::pair<BossStage, std::string_view> values[] = {{BossStage::First, "First"},
                                                                        {BossStage::Second, "Second"}};
};
