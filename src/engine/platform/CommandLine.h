#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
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
    std::optional<std::array<int, 4>> safeArea;  ///< --safe-area margins: left, top, right, bottom
    std::string screenshot;                      ///< screenshot file (empty: none)
    std::vector<ScreenshotMoment> screenshotAt;  ///< when to take it, in order (empty: at the end)
    std::string inputScript;                     ///< timed input to play (see InputScript)
    double speed = 1.0;                          ///< window: world steps per shown frame (0.1 to 100)
    bool frameStats = false;                     ///< print the frame times and phase shares at exit
    bool help = false;
    bool version = false;  ///< print the version and commit, then exit
    /// The game's own flags that were given (CommandLine::RegisterFlag), with their values ("" for a
    /// flag without one).
    std::map<std::string, std::string> gameFlags;

    bool Has(std::string_view flag) const { return gameFlags.find(std::string(flag)) != gameFlags.end(); }
    /// The value of a game flag, or `fallback` when it was not given.
    std::string Value(std::string_view flag, std::string fallback = {}) const;
};

/// A flag the game adds to the command line; registered at start-up, before the line is parsed.
struct GameFlag {
    std::string name;   ///< "--runs"
    std::string value;  ///< the value's name in the usage ("N"); empty: the flag takes no value
    std::string usage;  ///< what it does, one line
    /// Why a value is refused, or empty when it is good. Null: any non-empty value.
    std::function<std::string(std::string_view value)> check;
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

    /// Adds a game flag. False (and an error line) when the name is not "--name" or is taken.
    static bool RegisterFlag(GameFlag flag);
    /// Adds a check of the whole line (flags that cannot go together); it returns why the line is
    /// refused, or empty.
    static void RegisterCheck(std::function<std::string(const CommandLineOptions&)> check);
    static std::vector<GameFlag> GameFlags();

    /// The options the running game was started with (empty options before App::Run).
    static const CommandLineOptions& Active();
    static void SetActive(CommandLineOptions options);
};

}  // namespace engine
