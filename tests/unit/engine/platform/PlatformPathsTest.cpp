/*
 * Checks how environment variables become the folder for persistent data and a two-letter language
 * code. Both functions take the environment as a callable, so a table row can supply its own map
 * through Lookup instead of changing the process's variables. The loops name the expected value in
 * a trace, which identifies the row that failed.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/PersistentData.h"
#include "engine/platform/SystemLanguage.h"

using namespace engine;

namespace {
using Env = std::map<std::string, std::string>;
// The returned lambda keeps a reference, so the map must outlive it. A missing name gives null and
// a variable set to "" gives an empty string, so rows can test both.
auto Lookup(const Env& env) {
    return [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
}
}  // namespace

TEST(PersistentData, FolderRule) {
    struct Case {
        const char* flag;
        Env env;
        const char* expected;
    };
    // Order of choice: the flag, then EMBERHOLLOW_DATA_DIR as it stands, then XDG_DATA_HOME and
    // HOME with a subfolder added. An empty variable or a relative XDG path is passed over, and
    // with no source left the result is an empty path.
    const Case cases[] = {
        {"/saves", {{"EMBERHOLLOW_DATA_DIR", "/env"}, {"HOME", "/home/u"}}, "/saves"},
        {"", {{"EMBERHOLLOW_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/env"},
        {"",
         {{"EMBERHOLLOW_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}},
         "/xdg/emberhollow"},
        {"", {{"XDG_DATA_HOME", "relative/x"}, {"HOME", "/home/u"}}, "/home/u/.local/share/emberhollow"},
        {"", {{"HOME", "/home/u"}}, "/home/u/.local/share/emberhollow"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(PersistentData::Resolve(c.flag, Lookup(c.env)).string(), c.expected);
    }
}

TEST(SystemLanguage, FromTheLocale) {
    struct Case {
        Env env;
        const char* expected;
    };
    // LC_ALL and LC_MESSAGES each outrank LANG. The first entry of LANGUAGE outranks an ordinary
    // LANG, but not the "C" locale, which stays "en".
    const Case cases[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "ru_UA"}, {"LANG", "en_US"}}, "ru"},
        {{{"LANG", "de_DE@euro"}}, "de"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ru"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, "ru"},
        {{{"LANG", "??"}}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(SystemLanguage::FromEnvironment(Lookup(c.env)), c.expected);
    }
    // The code is lowercased, and a text too short to hold one gives an empty string.
    EXPECT_EQ(SystemLanguage::CodeOf("RU-ru"), "ru");
    EXPECT_EQ(SystemLanguage::CodeOf("x"), "");
}
