/*
 * Puts the run follower, and on request the bot, into the world as systems. The module's factory
 * decides from the active command line whether a session is made at all; with neither flag it
 * returns null. The session owns both systems and the tuning they are built with.
 */
#include "autoplay/AutoplaySession.h"

#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayFlags.h"
#include "autoplay/RunTracker.h"
#include "engine/core/World.h"
#include "engine/platform/ModuleRegistry.h"

AutoplaySession::AutoplaySession(engine::World& world, const engine::CommandLineOptions& options)
    : _tuning(AutoplayTuning::Load()) {
    _tracker = std::make_unique<RunTracker>(world, _tuning, options.seed, AutoplayFlags::RecordFile(options));
    world.AddSystem(_tracker.get());
    if (AutoplayFlags::Autoplay(options)) {
        // The bot keeps a reference to _tuning and a pointer to the tracker, so both are declared
        // before it and are destroyed after it.
        _bot = std::make_unique<AutoplayBot>(world, _tuning, _tracker.get());
        world.AddSystem(_bot.get());
    }
}

// The world goes first (App, HeadlessWorld): it no longer calls the systems it held.
AutoplaySession::~AutoplaySession() = default;

namespace {

std::unique_ptr<engine::WorldSystem> CreateAutoplay(const engine::ModuleContext& context) {
    const engine::CommandLineOptions& options = engine::CommandLine::Active();
    if (!AutoplayFlags::FollowsRun(options)) return nullptr;
    return std::make_unique<AutoplaySession>(context.world, options);
}

}  // namespace

REGISTER_ENGINE_MODULE(autoplay, CreateAutoplay);
