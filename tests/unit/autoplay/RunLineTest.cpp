/*
 * Checks what a bot run reports and how a series of runs is started and added up. RunLine turns
 * one run's results into a single line of JSON, and RunSeries::Summary counts such lines by
 * outcome. RunSeries::RunArgs builds the command line for one run out of the line given for the
 * whole series.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "autoplay/RunLine.h"
#include "autoplay/RunSeries.h"
#include "autoplay/RunTracker.h"

TEST(RunLine, OneJsonLineWithEveryFieldInOrder) {
    RunLine line;
    // The largest 64-bit value; it would lose its last digits if it passed through a double on the
    // way.
    line.seed = 18446744073709551615ull;
    line.outcome = "death";
    line.deepestLevel = 2;
    // Written with three decimals, as 123.457.
    line.gameSeconds = 123.45678;
    line.wallSeconds = 0.5;
    line.roomsCleared = 4;
    // Given with Warrior first, but written in name order, so the same kills give the same text.
    line.kills = {{"Warrior", 3}, {"Archer", 1}};
    line.gold = 57;
    line.renownGained = 30;
    line.causeOfDeath = "Archer";
    line.playerRecordBytes = 0;
    line.accountRecordBytes = 233;
    line.enemyLevels = {{2, 3}, {1, 1}};
    line.hits = 10;
    line.hitsNoDamage = 2;
    const std::string text = line.ToJson();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // rfind with position 0 can only match at the very start, so this pins the order of the first
    // fields and leaves the rest of the line open.
    EXPECT_EQ(text.rfind("{\"seed\":18446744073709551615,\"outcome\":\"death\",\"deepest_level\":2,"
                         "\"game_seconds\":123.457,\"wall_seconds\":0.5,\"rooms_cleared\":4,"
                         "\"kills\":{\"Archer\":1,\"Warrior\":3},\"gold\":57,\"renown_gained\":30.0,"
                         "\"cause_of_death\":\"Archer\",\"player_dat_bytes\":0,\"account_dat_bytes\":233,",
                         0),
              0u)
        << text;
    const auto j = nlohmann::json::parse(text);
    EXPECT_EQ(j["enemy_levels"]["1"], 1);
    EXPECT_EQ(j["hits_no_damage"], 2);

    RunLine alive;
    alive.outcome = "stuck";
    const auto a = nlohmann::json::parse(alive.ToJson());
    EXPECT_TRUE(a["seed"].is_null()) << "a run without --seed says so";
    EXPECT_TRUE(a["cause_of_death"].is_null());
    EXPECT_TRUE(a["kills"].is_object());
}

TEST(RunLine, LevelsOfTheDungeonScenes) {
    EXPECT_EQ(RunTracker::LevelOf("DB1"), 1);
    EXPECT_EQ(RunTracker::LevelOf("DB3"), 3);
    EXPECT_EQ(RunTracker::LevelOf("Tavern"), 0);
    EXPECT_EQ(RunTracker::LevelOf("DB4"), 0);
}

TEST(RunSeries, EachRunGetsItsSeedAndFolderInPlaceOfTheSeries) {
    // Both spellings of --runs must go, value included, or the single run would start a series of
    // its own. The old seed and folder are dropped as well, and the new ones are added at the end.
    const std::vector<std::string> args = {"--headless", "--runs", "50", "--seed=9", "--autoplay", "--save-dir",
                                           "/tmp/x", "--runs=3"};
    EXPECT_EQ(RunSeries::RunArgs(args, 12, "/tmp/x/run-12"),
              (std::vector<std::string>{"--headless", "--autoplay", "--seed", "12", "--save-dir", "/tmp/x/run-12"}));
}

TEST(RunSeries, TheSummaryCountsOutcomes) {
    // The last line is no JSON at all and is counted as a crash, which together with the reported
    // one makes 2 crashes in 6 runs.
    RunSeries::Summary s;
    for (const char* line : {R"({"seed":1,"outcome":"victory"})", R"({"seed":2,"outcome":"death"})",
                             R"({"seed":3,"outcome":"death"})", R"({"seed":4,"outcome":"stuck"})",
                             R"({"seed":5,"outcome":"crash","status":134})", "not json"})
        s.Count(line);
    EXPECT_EQ(s.ToString(), "runs 6 victories 1 deaths 2 stuck 1 crashes 2");
}
