/*
 * Checks the command-line flags that the game adds to the engine's parser: how they read back, how
 * they appear in the usage text and which combinations are refused. Register must run before
 * Parse, or the parser would not know them. Parse then returns either options, which the
 * AutoplayFlags readers take, or an error text.
 */
#include <gtest/gtest.h>

#include "autoplay/AutoplayFlags.h"

using engine::CommandLine;

TEST(AutoplayFlags, AreTheGamesOwn) {
    AutoplayFlags::Register();
    auto r = CommandLine::Parse({"--headless", "--autoplay", "--runs", "3", "--seed", "7"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(AutoplayFlags::Autoplay(r.options));
    EXPECT_TRUE(AutoplayFlags::FollowsRun(r.options));
    EXPECT_EQ(AutoplayFlags::Runs(r.options), 3);

    auto line = CommandLine::Parse({"--run-line", "--input-script", "run.txt"});
    ASSERT_TRUE(line.ok) << line.error;
    EXPECT_FALSE(AutoplayFlags::Autoplay(line.options));
    EXPECT_TRUE(AutoplayFlags::FollowsRun(line.options)) << "a replay prints the line without the bot";
    // Without --runs the result tests as false instead of giving a count of 1, so a caller can
    // tell that the flag was left out.
    EXPECT_FALSE(AutoplayFlags::Runs(line.options));

    // The value is joined with an equals sign here and follows as a separate word above; both
    // forms are accepted.
    auto rec = CommandLine::Parse({"--autoplay", "--record-input=out/run7.txt"});
    ASSERT_TRUE(rec.ok) << rec.error;
    EXPECT_EQ(AutoplayFlags::RecordFile(rec.options), "out/run7.txt");
    for (const char* flag : {"--autoplay", "--runs N", "--run-line", "--record-input FILE"})
        EXPECT_NE(CommandLine::Usage().find(flag), std::string::npos) << flag;
}

TEST(AutoplayFlags, Refusals) {
    AutoplayFlags::Register();
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The texts are compared whole, since they are what the user reads. 0 and 100001 lie just
    // outside the allowed range on either side. A flag can be fine by itself and still be refused
    // for its company, as --runs 2 is without --autoplay.
    const std::vector<Case> cases = {
        {{"--autoplay", "--runs", "0"}, "--runs: '0' is not a number of runs from 1 to 100000"},
        {{"--autoplay", "--runs", "-2"}, "--runs: '-2' is not a number of runs from 1 to 100000"},
        {{"--autoplay", "--runs", "many"}, "--runs: 'many' is not a number of runs from 1 to 100000"},
        {{"--autoplay", "--runs", "100001"}, "--runs: '100001' is not a number of runs from 1 to 100000"},
        {{"--autoplay", "--runs"}, "--runs needs N"},
        {{"--autoplay=yes"}, "--autoplay takes no value"},
        {{"--autoplay", "--input-script", "x.txt"}, "--autoplay cannot go with --input-script"},
        {{"--runs", "2"}, "--runs needs --autoplay"},
        {{"--autoplay", "--runs", "2", "--record-input", "r.txt"},
         "--record-input records one run; it cannot go with --runs above 1"},
        {{"--record-input"}, "--record-input needs FILE"},
        {{"--autoplay", "--speed", "200"}, "--speed: '200' is not a number from 0.1 to 100"},
    };
    for (const Case& c : cases) {
        auto r = CommandLine::Parse(c.args);
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}
