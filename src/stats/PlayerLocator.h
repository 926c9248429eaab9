#pragma once
#include "engine/core/Registered.h"

class PlayerStat;

/// Finds the adventurer's statistics for effects and enemies (player/ fills it with its handle on the
/// adventurer). Until one is registered, Find() looks for the statistics on an object tagged "Player".
class PlayerLocator : public engine::Registered<PlayerLocator> {
  public:
    virtual ~PlayerLocator() = default;
    /// The adventurer's statistics, or null when there is no adventurer.
    virtual PlayerStat* Player() = 0;

    /// The registered locator's answer, or the search by tag in the current world.
    static PlayerStat* Find();
};
