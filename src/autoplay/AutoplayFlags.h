#pragma once
#include <optional>
#include <string>

#include "engine/platform/CommandLine.h"

/// The game's command-line flags for machine-played runs, registered with the engine's command line at
/// start-up, and what the running game was given.
///   --autoplay            the bot plays the run through the controls
///   --run-line            print the run line at the end of the run (the bot prints it too)
///   --runs N              N runs from consecutive seeds, each from a fresh save folder
///   --record-input FILE   write the input that was fed as an input script
class AutoplayFlags {
  public:
    static constexpr const char* kAutoplay = "--autoplay";
    static constexpr const char* kRunLine = "--run-line";
    static constexpr const char* kRuns = "--runs";
    static constexpr const char* kRecordInput = "--record-input";

    /// Adds the flags and their checks (once; later calls do nothing).
    static void Register();

    static bool Autoplay(const engine::CommandLineOptions& o) { return o.Has(kAutoplay); }
    /// The run is followed and its line printed (with --autoplay or --run-line).
    static bool FollowsRun(const engine::CommandLineOptions& o) { return o.Has(kAutoplay) || o.Has(kRunLine); }
    /// --runs N, or none when not given.
    static std::optional<int> Runs(const engine::CommandLineOptions& o);
    static std::string RecordFile(const engine::CommandLineOptions& o) { return o.Value(kRecordInput); }
};
