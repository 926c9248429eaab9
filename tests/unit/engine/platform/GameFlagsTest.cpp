/*
 * Checks flags that a program adds to the command line for itself, along with the speed and frame
 * statistics flags. The test flag is registered while static objects are initialised, before any
 * test runs, so each test here can rely on it. Once registered, it is parsed, checked and listed
 * in the usage text.
 */
#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"

using namespace engine;

namespace {
// A flag of this test program's own, beside the game's.
const bool g_flag = CommandLine::RegisterFlag({"--test-level", "N", "a test flag taking a level",
                                               [](std::string_view v) -> std::string {
                                                   // An empty string accepts the value; other text is
                                                   // the reason for refusal, which Parse puts after the
                                                   // flag's name and a colon.
                                                   return v == "1" || v == "2" ? "" : "'" + std::string(v) + "' is not 1 or 2";
                                               }});
}  // namespace

TEST(GameFlags, RegisteredFlagsParseCheckAndShowInTheUsage) {
    ASSERT_TRUE(g_flag);
    auto r = CommandLine::Parse({"--headless", "--test-level", "2"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.Has("--test-level"));
    EXPECT_EQ(r.options.Value("--test-level"), "2");
    // A flag that wasn't given yields the caller's fallback.
    EXPECT_EQ(r.options.Value("--nothing", "fallback"), "fallback");
    EXPECT_TRUE(CommandLine::Parse({"--test-level=1"}).ok);

    auto bad = CommandLine::Parse({"--test-level", "3"});
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.error, "--test-level: '3' is not 1 or 2");
    EXPECT_FALSE(CommandLine::Parse({"--test-level"}).ok) << "a missing value";
    EXPECT_FALSE(CommandLine::Parse({"--test-level", "--headless"}).ok) << "a flag is not a value";
    // Matches the spacing too, so a change to the usage layout has to be made here as well.
    EXPECT_NE(CommandLine::Usage().find("  --test-level N    a test flag taking a level\n"), std::string::npos)
        << CommandLine::Usage();
}

TEST(GameFlags, TakenOrMalformedNamesAreRefused) {
    // The first two names are taken, one by the built-in seed flag and one by the registration
    // above. The rest are malformed: a single dash, dashes with no name, an equals sign inside the
    // name, and no dashes.
    for (const char* name : {"--seed", "--test-level", "-x", "--", "--a=b", "noflag"})
        EXPECT_FALSE(CommandLine::RegisterFlag({name, "", "clash", {}})) << name;
    EXPECT_FALSE(CommandLine::Parse({"--unknown-flag"}).ok) << "unknown flags are still refused";
}

TEST(GameFlags, SpeedAndFrameStats) {
    auto r = CommandLine::Parse({"--speed", "4", "--frame-stats"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_DOUBLE_EQ(r.options.speed, 4.0);
    EXPECT_TRUE(r.options.frameStats);
    EXPECT_DOUBLE_EQ(CommandLine::Parse(std::vector<std::string>{}).options.speed, 1.0);
    // Both ends of the range are allowed, 0.1 and 100, while 0.09 and 100.5 just outside it are
    // refused.
    for (const char* speed : {"0.1", "100", "0.5"}) EXPECT_TRUE(CommandLine::Parse({"--speed", speed}).ok) << speed;
    for (const char* speed : {"0.09", "100.5", "0", "-2", "fast", "nan", "inf"})
        EXPECT_FALSE(CommandLine::Parse({"--speed", speed}).ok) << speed;
    EXPECT_FALSE(CommandLine::Parse({"--frame-stats=yes"}).ok);
}
