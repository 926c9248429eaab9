#pragma once
#include <optional>
#include <string>

#include "autoplay/BotView.h"
#include "engine/core/Vec2.h"

/// Turns the bot's commands into input, the way a script feeds it: the stick and the aim as value
/// actions, Attack held, Roll, Interact and the potion's quick slot tapped. Only changes are fed, and
/// values are rounded to 1/256 so a recorded run replays to the same bits.
class BotHands {
  public:
    explicit BotHands(std::string potionSlot) : _potionSlot(std::move(potionSlot)) {}

    void Apply(const BotCommand& command);
    /// Lets go of everything held.
    void Release();
    /// A mouse click at a screen point: pressed now, let go in the next frame (Apply or Release).
    void Click(engine::Vec2 at);

    static engine::Vec2 Rounded(engine::Vec2 v);

  private:
    std::string _potionSlot;
    engine::Vec2 _move, _aim;
    bool _attack = false;
    std::optional<engine::Vec2> _clickUp;
};
