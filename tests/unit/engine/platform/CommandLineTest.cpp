/*
 * Checks how command line arguments become options: which spellings are accepted, what an absent
 * flag leaves behind and which input is refused. Each test hands Parse a list of arguments and
 * reads the result, where ok tells whether options can be used and error holds the reason when
 * they can't. Values are compared only after ok has been asserted, because a refused line has no
 * options worth reading.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/platform/CommandLine.h"

using namespace engine;

TEST(CommandLine, GoodFlags) {
    // Mixes the two ways to give a value, as the next argument or after an equals sign. The seed
    // is 2^64 - 1, the largest unsigned 64-bit number, so reading it through a signed or floating
    // type would lose it.
    auto r = CommandLine::Parse({"--headless", "--frames", "300", "--seconds=2.5", "--seed",
                                 "18446744073709551615", "--scene", "Sandbox", "--data-dir", "/tmp/d",
                                 "--save-dir=/tmp/s", "--log-level", "warning", "--lang", "ru_RU.UTF-8",
                                 "--offline"});
    ASSERT_TRUE(r.ok) << r.error;
    const CommandLineOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 300);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.scene, "Sandbox");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.logLevel, LogLevel::Warning);
    // The language is cut down from a full locale name: the region and encoding in ru_RU.UTF-8 are
    // dropped.
    EXPECT_EQ(o.lang, "ru");
    EXPECT_TRUE(o.offline);

    auto empty = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(empty.ok);
    EXPECT_FALSE(empty.options.headless);
    EXPECT_FALSE(empty.options.frames);
    EXPECT_FALSE(empty.options.offline);

    auto last = CommandLine::Parse({"--frames", "1", "--frames", "0"});
    ASSERT_TRUE(last.ok);
    EXPECT_EQ(last.options.frames, 0) << "a later flag wins; zero frames is a valid run";
    EXPECT_TRUE(CommandLine::Parse({"--help"}).options.help);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).options.version);
    EXPECT_FALSE(CommandLine::Parse({"--help"}).options.version);
}

TEST(CommandLine, SizeAndScreenshots) {
    // The --at list is split at its commas into three entries, and each keeps both the number and
    // the text as typed, so the third has the text "10".
    auto r = CommandLine::Parse({"--size", "1920x1080", "--screenshot", "out/shot.png", "--at", "0.5,2,10"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.width, 1920);
    EXPECT_EQ(r.options.height, 1080);
    EXPECT_EQ(r.options.screenshot, "out/shot.png");
    // The entries are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(r.options.screenshotAt.size(), 3u);
    EXPECT_DOUBLE_EQ(r.options.screenshotAt[0].seconds, 0.5);
    EXPECT_EQ(r.options.screenshotAt[2].text, "10");

    // A capital X separates width and height as well as a small one.
    auto once = CommandLine::Parse({"--screenshot=end.png", "--size=64X48"});
    ASSERT_TRUE(once.ok) << once.error;
    EXPECT_TRUE(once.options.screenshotAt.empty()) << "no --at: one screenshot at the end";
    EXPECT_EQ(once.options.height, 48);

    auto notch = CommandLine::Parse({"--safe-area", "90,0,12,40"});
    ASSERT_TRUE(notch.ok) << notch.error;
    ASSERT_TRUE(notch.options.safeArea.has_value());
    EXPECT_EQ(*notch.options.safeArea, (std::array<int, 4>{90, 0, 12, 40})) << "left, top, right, bottom";
    // Without the flag there is no value at all, which stays distinct from an area given as zeros.
    EXPECT_FALSE(CommandLine::Parse({}).options.safeArea.has_value());
}

TEST(CommandLine, BadFlagsAreRefusedWithAReason) {
    // Each row is a complete command line with one thing wrong. Some rows sit at a limit:
    // 99999999999999999999 is larger than 64 bits can hold, and 1e999 is beyond a double. Others
    // pin down less obvious rules: a flag is not taken as the value of the flag before it, a plus
    // sign is not part of a number, a scene name may not hold a slash, --at needs --screenshot,
    // and the same time may not be listed twice.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"Sandbox"},
        {"-headless"},
        {"--headless=yes"},
        {"--offline=1"},
        {"--version=2"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-5"},
        {"--frames", "+5"},
        {"--frames", "3.5"},
        {"--frames", "99999999999999999999"},
        {"--frames="},
        {"--frames", "--headless"},
        {"--seconds", "0"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "1e999"},
        {"--seed", "-1"},
        {"--seed", "0x10"},
        {"--scene"},
        {"--scene", ""},
        {"--scene", "../etc/passwd"},
        {"--scene", "a/b"},
        {"--data-dir"},
        {"--save-dir", ""},
        {"--log-level", "loud"},
        {"--lang", "x"},
        {"--lang", "english!"},
        {"--size", "1280"},
        {"--size", "1280x"},
        {"--size", "0x720"},
        {"--size", "1280x-720"},
        {"--size", "99999x10"},
        {"--size", "1280x720x3"},
        {"--safe-area"},
        {"--safe-area", "90,0,0"},
        {"--safe-area", "90,0,0,0,0"},
        {"--safe-area", "-1,0,0,0"},
        {"--safe-area", "90,,0,0"},
        {"--safe-area", "a,b,c,d"},
        {"--screenshot"},
        {"--screenshot", "a.png", "--at", "1,,2"},
        {"--screenshot", "a.png", "--at", "-1"},
        {"--screenshot", "a.png", "--at", "1,one"},
        {"--screenshot", "a.png", "--at", "2,2"},
        {"--at", "1"},
    };
    for (const auto& args : bad) {
        // Names the failing row in the test output. The brackets keep an empty argument visible:
        // --scene with an empty value shows as [--scene][].
        std::string shown;
        for (auto& a : args) shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        auto r = CommandLine::Parse(args);
        EXPECT_FALSE(r.ok);
        // A refusal without a reason would leave the user guessing, so the text is required along
        // with the failure.
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_NE(CommandLine::Usage("emberhollow").find("--save-dir"), std::string::npos);
}
