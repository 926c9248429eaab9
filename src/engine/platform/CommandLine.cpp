/*
 * Turns the program's arguments into a CommandLineOptions, or into a one-line reason why they are
 * refused. Game flags and whole-line checks are first registered in a process-wide table; parsing
 * then walks the arguments once, tries the built-in names first and the registered ones after
 * them, and runs the checks last, on the finished options. The first problem ends the parse.
 * Parsing does not change the active options: the caller hands the accepted ones to SetActive. The
 * usage text is the fixed list of built-in flags followed by whatever the table holds at that
 * moment.
 */
#include "engine/platform/CommandLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/Resources.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

// Succeeds only when the whole text is digits that fit T: "12x" fails because from_chars stops at
// the x, and a number too large for T fails through ec. The sign test matters for signed types,
// where from_chars would accept "-5". Read out only after true, since "12x" has already stored 12
// in it.
template <typename T>
bool ParseInteger(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// from_chars also reads forms such as "1e3", "inf" and "nan"; the finite test drops the last two
// and the comparison drops zero. --speed uses this as well, for a positive number that is not a
// time.
bool ParseSeconds(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out) && out > 0.0;
}

// "1280x720": both sides 1 to 16384 pixels.
bool ParseSize(std::string_view text, int& w, int& h) {
    // The split is at the first x, so "1280x720" gives "1280" and "720", while "1x2x3" leaves
    // "2x3" for the height, which ParseInteger refuses. The sides may already be overwritten when
    // this returns false.
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    if (!ParseInteger(text.substr(0, x), w) || !ParseInteger(text.substr(x + 1), h)) return false;
    return w >= 1 && w <= 16384 && h >= 1 && h <= 16384;
}

// "90,0,0,0": four pixel margins, left, top, right, bottom, each 0 to 16384.
bool ParseInsets(std::string_view text, std::array<int, 4>& out) {
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers must end in a comma and the fourth takes all the rest. So
        // "1,2,3" fails for want of a third comma, and "1,2,3,4,5" fails because "4,5" is not an
        // integer.
        const size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string_view::npos) return false;
        if (!ParseInteger(text.substr(start, comma - start), out[i]) || out[i] < 0 || out[i] > 16384) return false;
        start = comma + 1;
    }
    return true;
}

// "0.5,2,10": moments of zero or more seconds, each once.
bool ParseMoments(std::string_view text, std::vector<ScreenshotMoment>& out, std::string& why) {
    out.clear();
    size_t start = 0;
    // The comparison includes the end of the text so that a trailing comma is caught: after "0.5,"
    // start is 4, equal to the size, and the empty item is refused. An empty text is refused the
    // same way. After a proper last item start is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view item = text.substr(start, comma - start);
        double s = 0;
        if (item.empty() || item.front() == '+' || item.front() == '-') {
            why = "'" + std::string(item) + "' is not a number of seconds";
            return false;
        }
        auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), s);
        if (ec != std::errc() || ptr != item.data() + item.size() || !std::isfinite(s)) {
            why = "'" + std::string(item) + "' is not a number of seconds";
            return false;
        }
        // Moments are compared as numbers, not as text, so "2,2.0" counts as given twice.
        for (const ScreenshotMoment& m : out) {
            if (m.seconds == s) {
                why = std::string(item) + " s is given twice";
                return false;
            }
        }
        out.push_back({s, std::string(item)});
        start = comma + 1;
    }
    return true;
}

// What the game has added: its flags in order of registration, which is also their order in the
// usage, and the checks run over a finished parse.
struct FlagTable {
    std::vector<GameFlag> flags;
    std::vector<std::function<std::string(const CommandLineOptions&)>> checks;
};
// The table is built on the first call, so a registration made during static initialisation in
// another source file finds it ready. Nothing locks it.
FlagTable& Table() {
    static FlagTable table;
    return table;
}
CommandLineOptions& ActiveOptions() {
    static CommandLineOptions options;
    return options;
}

const char* const kEngineFlags[] = {"--help",     "--headless",     "--offline", "--frames",   "--seconds",
                                    "--seed",     "--scene",        "--data-dir", "--save-dir", "--log-level",
                                    "--lang",     "--input-script", "--size",    "--screenshot", "--at",
                                    "--speed",    "--frame-stats", "--version"};

}  // namespace

// A flag given without a value is stored as "", and that is what comes back for it; the fallback
// is only for a flag that is absent.
std::string CommandLineOptions::Value(std::string_view flag, std::string fallback) const {
    auto it = gameFlags.find(std::string(flag));
    return it == gameFlags.end() ? fallback : it->second;
}

// The shortest name accepted is two dashes and one character. A name with '=' could not be
// matched, because Parse cuts the argument at the first '=' before comparing. Refusing a second
// flag of the same name keeps the lookup in Parse to one match at most. A refused flag leaves the
// table as it was.
bool CommandLine::RegisterFlag(GameFlag flag) {
    bool taken = flag.name.size() < 3 || flag.name.rfind("--", 0) != 0 ||
                 flag.name.find('=') != std::string::npos;
    for (const char* name : kEngineFlags) taken = taken || flag.name == name;
    for (const GameFlag& f : Table().flags) taken = taken || f.name == flag.name;
    if (taken) {
        Log::Error("Command-line flag '" + flag.name + "' is taken or not a flag name");
        return false;
    }
    Table().flags.push_back(std::move(flag));
    return true;
}

// The check must hold a callable, because Parse calls it without testing. The same check
// registered twice runs twice.
void CommandLine::RegisterCheck(std::function<std::string(const CommandLineOptions&)> check) {
    Table().checks.push_back(std::move(check));
}

// Returns a copy, which later registrations do not change.
std::vector<GameFlag> CommandLine::GameFlags() {
    return Table().flags;
}

// The reference stays valid for the rest of the run, but SetActive replaces what it refers to.
const CommandLineOptions& CommandLine::Active() {
    return ActiveOptions();
}

void CommandLine::SetActive(CommandLineOptions options) {
    ActiveOptions() = std::move(options);
}

// Reads left to right and overwrites on repetition, which is how the later of two equal flags
// wins. With no arguments the result is the default options, still subject to the registered
// checks.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result r;
    // Returns a copy of the result as it stands, so after a failure the options hold whatever was
    // read before the error. Callers should look at ok first.
    auto fail = [&r](std::string message) {
        r.ok = false;
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view flag = arg;
        std::optional<std::string> joined;
        // Only the first '=' splits, so "--data-dir=a=b" has the value "a=b". Arguments without
        // the two dashes are left whole, so "-h=1" ends up as an unknown argument.
        if (arg.substr(0, 2) == "--") {
            if (size_t eq = arg.find('='); eq != std::string_view::npos) {
                flag = arg.substr(0, eq);
                joined = std::string(arg.substr(eq + 1));
            }
        }
        // Tells "--headless=1", refused here, from "--headless 1", where the flag is accepted and
        // the "1" then fails as an unknown argument. An empty "--headless=" counts as a value too.
        auto takesNoValue = [&]() { return !joined; };
        // Yields the joined text, or else takes the next argument and moves i past it so the loop
        // does not read it again. A joined value may be empty, as in "--data-dir=", so branches
        // that need text also test v.empty(). A value that begins with two dashes can only be
        // given joined.
        auto value = [&](std::string& out) {
            if (joined) {
                out = *joined;
                return true;
            }
            // A flag right after another is a missing value, not a value.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            if (!takesNoValue()) return fail(std::string(flag) + " takes no value");
            // Parsing goes on after this flag, so a mistake elsewhere on the line still makes the
            // whole parse fail.
            r.options.help = true;
        } else if (flag == "--headless") {
            if (!takesNoValue()) return fail("--headless takes no value");
            r.options.headless = true;
        } else if (flag == "--version") {
            if (!takesNoValue()) return fail("--version takes no value");
            r.options.version = true;
        } else if (flag == "--offline") {
            if (!takesNoValue()) return fail("--offline takes no value");
            r.options.offline = true;
        } else if (flag == "--frames") {
            int64_t n = 0;
            if (!value(v)) return fail("--frames needs a number of frames");
            // Zero is accepted and sets the optional, which keeps "--frames 0" distinct from the
            // flag being absent. "--frames -5" does reach this point as a value and is refused for
            // its sign.
            if (!ParseInteger(v, n)) return fail("--frames: '" + v + "' is not a whole number of frames");
            r.options.frames = n;
        } else if (flag == "--seconds") {
            double s = 0;
            if (!value(v)) return fail("--seconds needs a number of seconds");
            if (!ParseSeconds(v, s))
                return fail("--seconds: '" + v + "' is not a positive number of seconds");
            r.options.seconds = s;
        } else if (flag == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return fail("--seed needs a number");
            if (!ParseInteger(v, s))
                return fail("--seed: '" + v + "' is not a whole number from 0 to 2^64-1");
            r.options.seed = s;
        } else if (flag == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            // A slash is refused on top of the name test, so a scene is a single name without a
            // folder part.
            if (!Resources::IsSafeName(v) || v.find('/') != std::string::npos)
                return fail("--scene: '" + v + "' is not a scene name");
            r.options.scene = v;
        } else if (flag == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = v;
        } else if (flag == "--save-dir") {
            if (!value(v) || v.empty()) return fail("--save-dir needs a folder");
            r.options.saveDir = v;
        } else if (flag == "--log-level") {
            LogLevel level;
            if (!value(v)) return fail("--log-level needs a level");
            if (!Log::ParseLevel(v, level))
                return fail("--log-level: '" + v + "' is not one of trace, debug, info, warning, error, off");
            r.options.logLevel = level;
        } else if (flag == "--lang") {
            if (!value(v) || v.empty()) return fail("--lang needs a language code");
            // The code that CodeOf returns is what gets stored, not the text as typed.
            std::string code = SystemLanguage::CodeOf(v);
            if (code.empty()) return fail("--lang: '" + v + "' is not a language code such as en or ru");
            r.options.lang = code;
        } else if (flag == "--input-script") {
            if (!value(v) || v.empty()) return fail("--input-script needs a file");
            r.options.inputScript = v;
        } else if (flag == "--size") {
            if (!value(v)) return fail("--size needs a size such as 1280x720");
            if (!ParseSize(v, r.options.width, r.options.height))
                return fail("--size: '" + v + "' is not a size such as 1280x720 (1 to 16384 pixels a side)");
        } else if (flag == "--safe-area") {
            std::array<int, 4> m{};
            if (!value(v)) return fail("--safe-area needs four margins such as 90,0,0,0");
            if (!ParseInsets(v, m))
                return fail("--safe-area: '" + v + "' is not four pixel margins L,T,R,B such as 90,0,0,0");
            r.options.safeArea = m;
        } else if (flag == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            r.options.screenshot = v;
        } else if (flag == "--at") {
            std::string why;
            if (!value(v)) return fail("--at needs moments in seconds such as 0.5,2,10");
            // ParseMoments clears the list first, so a second --at replaces the earlier moments
            // instead of adding to them.
            if (!ParseMoments(v, r.options.screenshotAt, why)) return fail("--at: " + why);
        } else if (flag == "--speed") {
            double x = 0;
            if (!value(v)) return fail("--speed needs a number of steps per frame");
            if (!ParseSeconds(v, x) || x < 0.1 || x > 100)
                return fail("--speed: '" + v + "' is not a number from 0.1 to 100");
            r.options.speed = x;
        } else if (flag == "--frame-stats") {
            if (!takesNoValue()) return fail("--frame-stats takes no value");
            r.options.frameStats = true;
        } else {
            // No built-in name matched, so the registered flags are tried. The pointer leads into
            // the table's vector, so a value check must not register another flag: the vector
            // could move while the pointer is in use.
            const GameFlag* game = nullptr;
            for (const GameFlag& f : Table().flags)
                if (f.name == flag) game = &f;
            if (!game) return fail("unknown argument '" + std::string(arg) + "'");
            if (game->value.empty()) {
                if (!takesNoValue()) return fail(game->name + " takes no value");
                r.options.gameFlags[game->name] = "";
                continue;
            }
            // An empty value is refused before the flag's own check runs, so that check sees only
            // non-empty text.
            if (!value(v) || v.empty()) return fail(game->name + " needs " + game->value);
            if (game->check) {
                std::string why = game->check(v);
                if (!why.empty()) return fail(game->name + ": " + why);
            }
            r.options.gameFlags[game->name] = v;
        }
    }
    // Tested after the loop so that --at and --screenshot may come in either order.
    if (!r.options.screenshotAt.empty() && r.options.screenshot.empty())
        return fail("--at needs --screenshot FILE");
    // The checks run in order of registration and the first reason returned is the one reported.
    // They see only lines whose flags were all read without error.
    for (const auto& check : Table().checks) {
        std::string why = check(r.options);
        if (!why.empty()) return fail(why);
    }
    r.ok = true;
    return r;
}

// Skips argv[0], the program's name, and copies the rest into strings.
CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage(std::string_view program) {
    std::string u = "usage: " + std::string(program) + " [flags]\n";
    u += "  --headless        no window, no sound; fixed frame time\n"
         "  --frames N        stop after N frames\n"
         "  --seconds S       stop after S seconds (of frame time)\n"
         "  --seed N          seed the shared random generator\n"
         "  --scene NAME      start in this scene\n"
         "  --data-dir DIR    read game data from DIR instead of data/\n"
         "  --save-dir DIR    keep saves and settings in DIR\n"
         "  --log-level L     trace, debug, info, warning, error or off\n"
         "  --lang CODE       language of the texts (en, ru); default: the system's\n"
         "  --offline         signed out of online services (the cloud copy of the account)\n"
         "  --input-script F  play the timed input in file F (actions, pointers, drags, text)\n"
         "  --size WxH        window and screenshot size in pixels (default 1280x720)\n"
         "  --safe-area L,T,R,B  screen margins in pixels kept clear (a phone's notch)\n"
         "  --screenshot F    write a screenshot to the PNG file F at the end of the run\n"
         "  --at T1,T2,...    take the screenshot at these seconds instead (F gets -<T>s\n"
         "                    before its extension when there are several)\n"
         "  --speed X         window: X world steps of the frame time per shown frame (0.1 to 100)\n"
         "  --frame-stats     print the frame times and each frame phase's share at exit\n"
         "  --version         print the version and the commit, and exit\n"
         "  --help            print this and exit\n";
    // Pads each flag to the column where the fixed descriptions start: "  --runs N" is 10
    // characters and is filled up to 20. A head of 20 or more gets one space, so it never runs
    // into its description.
    for (const GameFlag& f : Table().flags) {
        std::string head = "  " + f.name + (f.value.empty() ? "" : " " + f.value);
        if (head.size() < 20) head.resize(20, ' ');
        else head += ' ';
        u += head + f.usage + "\n";
    }
    return u;
}

}  // namespace engine
