#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// A moment of a run at which a screenshot is taken (--at), as given and in seconds of frame time.
struct ScreenshotMoment {
    double seconds = 0;
    std::string text;
};

/// What the command line asks for.
struct CommandLineOptions {
    bool headless = false;
    std::optional<int64_t> frames;  ///< stop after this many frames
    std::optional<double> seconds;  ///< stop after this many seconds of frame time
    std::optional<uint64_t> seed;   ///< seed of the shared random generator
    std::string scene;              ///< starting scene (empty: the default)
    std::string dataDir;            ///< game data folder (empty: data/)
    std::string saveDir;            ///< persistent data folder (empty: the platform rule)
    std::optional<LogLevel> logLevel;
    std::string lang;                            ///< language code (empty: the system's)
    bool offline = false;                        ///< signed out of online services (cloud saves)
    int width = 0, height = 0;                   ///< window and screenshot size (0: the default)
    std::string screenshot;                      ///< screenshot file (empty: none)
    std::vector<ScreenshotMoment> screenshotAt;  ///< when to take it, in order (empty: at the end)
    std::string inputScript;                     ///< timed input to play (see InputScript)
    bool help = false;
    bool version = false;  ///< print the version and commit, then exit
};

/// Parses the game's flags. Values follow the flag ("--frames 300") or are joined to it ("--frames=300").
/// A later flag of the same name wins.
class CommandLine {
  public:
    struct Result {
        bool ok = false;
        CommandLineOptions options;
        std::string error;  ///< what was wrong, for the line above the usage
    };

    /// `args` without the program name.
    static Result Parse(const std::vector<std::string>& args);
    static Result Parse(int argc, const char* const* argv);
    static std::string Usage(std::string_view program = "emberhollow");
};

}  // namespace engine
