#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadError.h"

/// The bot's and the run follower's numbers, from data/autoplay/Bot.json. Seconds are game seconds,
/// distances world units, health a share of the maximum.
struct AutoplayTuning {
    float stuckSeconds = 60;          ///< a run with no progress this long ends "stuck"
    float longestRunSeconds = 1800;   ///< and so does one that runs this long
    float endAfterDeathSeconds = 6;   ///< a death ends the run this long after, unless a scene loads first
    float mapNodeSize = 0.5f;
    float mapClearance = 0.25f;
    float mapMargin = 4;
    float repathSeconds = 0.5f;
    float waypointReach = 0.3f;
    float unstickSeconds = 1;  ///< walking this long without getting anywhere makes the bot side-step
    float meleeReach = 0.9f;
    float rangedReach = 5;
    float rollOnWindUpDistance = 2.2f;
    float arrowDangerDistance = 3;
    float rollCooldownSeconds = 1.2f;
    float rollStamina = 0.5f;  ///< the stamina bar's share a roll needs
    float drinkBelowHealth = 0.35f;
    float drinkCooldownSeconds = 3;
    std::string potionSlot = "QuickSlot1";
    /// Ability buttons tapped in turn in a fight, one every abilitySeconds while the mana bar holds
    /// at least abilityMana.
    std::vector<std::string> abilities;
    float abilitySeconds = 3;
    float abilityMana = 0.3f;
    /// The buttons the bot presses when it sees them, first found first, by their texts' keys.
    std::vector<std::string> buttons;
    float clickSeconds = 0.75f;  ///< between two clicks
    float interactReach = 1.2f;
    float lootGiveUpSeconds = 3;  ///< loot reached that does not go into the bag this long is left
    float sightDistance = 9;
    float glanceSeconds = 0.25f;  ///< between looks at panels, rooms, loot and the way out

    /// Reads the numbers from `doc`; every key must be known and of its type. None with the fault.
    static std::optional<AutoplayTuning> FromJson(const nlohmann::json& doc, const std::string& file,
                                                  engine::LoadError& error);
    /// "autoplay/Bot.json" from the data folder; a fault is reported as a load error (the defaults are
    /// returned then).
    static AutoplayTuning Load();
};
