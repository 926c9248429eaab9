/*
 * Defines the behaviour states and the table that gives each one its text name. The numbers are
 * what saved data holds, so existing values must not be renumbered.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

/// The behaviour state of a non-player character; stored as a 32-bit integer in saved data.
enum class NPCstate : int32_t { Chasing = 0, Attacking = 1, Hanging = 2, Waiting = 3, IDLE = 4 };

// A state added to the enum needs a row here as well, or the table has no name for it.
template <>
struct engine::EnumNames<NPCstate> {
    static constexpr std::pair<NPCstate, std::string_view> values[] = {{NPCstate::Chasing, "Chasing"},
                                                                       {NPCstate::Attacking, "Attacking"},
                                                                       {NPCstate::Hanging, "Hanging"},
                                                                       {NPCstate::Waiting, "Waiting"},
                                                                       {NPCstate::IDLE, "IDLE"}};
};
