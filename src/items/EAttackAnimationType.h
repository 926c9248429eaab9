#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// A weapon's attack animation set: the layer index of the weapon's animation controller.
enum class EAttackAnimationType : int {
    none = 0,
    Range = 1,
    MeleOneHand = 2,
    MeleTwoHand = 3,
    MeleDagger = 4
};

template <>
struct engine::EnumNames<EAttackAnimationType> {
    static constexpr std::pair<EAttackAnimationType, std::string_view> values[] = {
        {EAttackAnimationType::none, "none"},
        {EAttackAnimationType::Range, "Range"},
        {EAttackAnimationType::MeleOneHand, "MeleOneHand"},
        {EAttackAnimationType::MeleTwoHand, "MeleTwoHand"},
        {EAttackAnimationType::MeleDagger, "MeleDagger"}};
};
