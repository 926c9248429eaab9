#pragma once
#include "autoplay/AutoplayTuning.h"
#include "autoplay/BotView.h"

/// The bot's fighting: rolls away from a blow being wound up and from arrows, drinks at low health,
/// closes in on the nearest enemy and attacks it, casting its abilities in turn. Holds its own cool-downs (game seconds).
class BotCombat {
  public:
    explicit BotCombat(const AutoplayTuning& tuning) : _tuning(tuning) {}

    /// The fight's command at `now`; none when there is nothing to fight (no enemy in sight, no danger).
    std::optional<BotCommand> Decide(const BotView& view, double now);

    /// The enemy nearest to the adventurer, or null.
    static const SeenEnemy* Nearest(const BotView& view);
    /// The arrow coming at the adventurer that hits soonest within `distance`, or null.
    static const SeenArrow* Incoming(const BotView& view, float distance);

  private:
    const AutoplayTuning& _tuning;
    double _lastRoll = -1e9;
    double _lastDrink = -1e9;
    double _lastAbility = -1e9;
    size_t _nextAbility = 0;
};
