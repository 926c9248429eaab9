#pragma once
#include <string_view>

#include "engine/core/Event.h"

/// What enemies tell the parts of the game above them, and the one seam to the camera shake.
class EnemyEvents {
  public:
    /// An enemy's blow, charge or projectile hit the adventurer: the behaviour kind ("Warrior",
    /// "Kaban", ...) and the enemy's name key, raised just before the damage (the run's harm source).
    static engine::Event<std::string_view, std::string_view>& playerHit();

    /// The four shake values a heavy blow sets on the camera shaker (its strength setting scales them);
    /// `rotation` is a share of the shaker's RotationMultiplier.
    struct Shake {
        float fadeTime, time, power, rotation;
    };
    /// Raised for every shake an enemy asks for (GolemBoss::Shake, the one place that shakes).
    static engine::Event<const Shake&>& shake();

    /// A trace line "<t> s <object>: <what>" for the behaviour log (--log-level trace).
    static void Log(const char* object, std::string_view what);
};
