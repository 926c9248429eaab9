#pragma once
#include <string>
#include <vector>

#include "engine/platform/CommandLine.h"

/// --runs N: plays N runs one after the other, each in a process of its own (so a crash or a sanitizer
/// report ends only its run), from consecutive seeds and each from a fresh save folder. Every run's line
/// is passed on to standard output; a run that ends without one (a crash, a load error, a sanitizer
/// report) gets the line {"seed":S,"outcome":"crash","status":X}. At the end the summary
/// "runs N victories V deaths D stuck S crashes C" goes to standard error.
class RunSeries {
  public:
    struct Summary {
        int runs = 0, victories = 0, deaths = 0, stuck = 0, crashes = 0;
        std::string ToString() const;
        /// Counts one run's line (its "outcome").
        void Count(const std::string& line);
    };

    /// `program` is the game's own path; `args` the command line without it. Exit status: 0, or 1 when
    /// a run crashed.
    static int Play(const std::string& program, const std::vector<std::string>& args,
                    const engine::CommandLineOptions& options);
    /// The command line of one run: `args` without --runs, --seed and --save-dir, then those two given.
    static std::vector<std::string> RunArgs(const std::vector<std::string>& args, uint64_t seed,
                                            const std::string& saveDir);
};
