/*
 * Lists the kinds of status effect and gives engine::EnumNames a text name for each value.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// Groups effects for refreshing, removal by type and resistances.
enum class EffectType : int {
    Poison = 0,
    Daze = 1,
    Stun = 2,
    Bleed = 3,
    Fire = 4,
    Freeze = 5,
    Curse = 6,
    Natural = 7,
    Fury = 8,
    Positive = 9,
};

template <>
struct engine::EnumNames<EffectType> {
    // Pairs carry their own enumerator, so row order is free, but a new kind needs a row here to
    // have a name.
    static constexpr std::pair<EffectType, std::string_view> values[] = {
        {EffectType::Poison, "Poison"},    {EffectType::Daze, "Daze"},       {EffectType::Stun, "Stun"},
        {EffectType::Bleed, "Bleed"},      {EffectType::Fire, "Fire"},       {EffectType::Freeze, "Freeze"},
        {EffectType::Curse, "Curse"},      {EffectType::Natural, "Natural"}, {EffectType::Fury, "Fury"},
        {EffectType::Positive, "Positive"}};
};
