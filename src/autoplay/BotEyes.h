#pragma once
#include "autoplay/AutoplayTuning.h"
#include "autoplay/BotView.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// What is on screen for the bot: the adventurer's position and health bar, live enemies in sight with
/// their wind-ups, enemy arrows in flight, loot lying about and the way out of the level.
class BotEyes {
  public:
    /// With `recent`, the loot and the way out are taken from it rather than looked for again.
    static BotView Look(const engine::World& world, const AutoplayTuning& tuning, const BotView* recent = nullptr,
                        engine::Ref<engine::GameObject>* player = nullptr);
    /// The adventurer's object, or null. `memory` keeps the one found: death takes its tag, not the body.
    static engine::GameObject* FindPlayer(const engine::World& world, engine::Ref<engine::GameObject>* memory = nullptr);
};
