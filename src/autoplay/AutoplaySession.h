#pragma once
#include <memory>

#include "autoplay/AutoplayTuning.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/CommandLine.h"

namespace engine {
class World;
}
class AutoplayBot;
class RunTracker;

/// A machine-played or followed run: made by the autoplay module when the game was started with
/// --autoplay or --run-line, it puts the run follower (and with --autoplay the bot) into the world.
class AutoplaySession : public engine::WorldSystem {
  public:
    AutoplaySession(engine::World& world, const engine::CommandLineOptions& options);
    ~AutoplaySession() override;

    RunTracker* tracker() const { return _tracker.get(); }
    AutoplayBot* bot() const { return _bot.get(); }

  private:
    AutoplayTuning _tuning;
    std::unique_ptr<RunTracker> _tracker;
    std::unique_ptr<AutoplayBot> _bot;
};
