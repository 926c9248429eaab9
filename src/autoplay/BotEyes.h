#pragma once
#include "autoplay/AutoplayTuning.h"
#include "autoplay/BotView.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// What is on screen for the bot: the adventurer's position and health bar, live enemies in sight with
/// their wind-ups, enemy arrows in flight, loot lying about and the way out of the level.
class BotEyes {
  public:
    /// With `recent`, the loot and the way out are taken from it rather than looked for again.
    static BotView Look(const engine::World& world, const AutoplayTuning& tuning, const BotView* recent = nullptr);
    /// The adventurer's object (it stays the same one when death takes its tag), or null.
    static engine::GameObject* FindPlayer(const engine::World& world);
};
