/*
 * Tests the stored list of runs at two levels. The History tests drive RunHistory directly on a
 * file in a temporary folder: they append entries, save, load through a second object on the same
 * path and compare. The Recorder tests play through ResultsWorld instead: they load dungeon levels
 * and then look both at what RunRecorder holds and at what lies at the default path. Reading
 * through a separate RunHistory is how a test shows that something reached the disk and not just
 * memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ResultsWorld.h"
#include "core/PauseMenu.h"
#include "core/RunLink.h"
#include "results/RunHistory.h"

namespace resultstest {
namespace {

// Binary mode keeps the bytes as they are, so a kept bad file can be compared exactly with what
// was written. A file that cannot be opened gives an empty string, because nothing is inserted
// into the stream.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // caller can load the file at once. The folder must exist already.
    std::ofstream(file, std::ios::binary) << text;
}

RunEntry AnEntry(const char* name, const char* outcome, int renown) {
    RunEntry e;
    e.name = name;
    e.level = 3;
    e.outcome = outcome;
    e.cause = "boss";
    e.deepest = 3;
    e.kills = 11;
    e.renown = renown;
    e.gold = 90;
    // From 21:00:00 to 21:14:05 is 845 seconds; the extra half second below would be lost if the
    // duration were stored as a whole number.
    e.start = "2026-12-30 21:00:00";
    e.end = "2026-12-30 21:14:05";
    e.seconds = 845.5;
    return e;
}

class History : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("eh-history-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clear first as well as in TearDown, since a run that was killed leaves its folder
        // behind. The test's name in the path keeps tests of this fixture out of each other's
        // files.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "runs.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir, file;
    engine::LogCapture log;
};

TEST_F(History, RunsSurviveAReloadInOrderAndTheOldestGoBeyondFiveHundred) {
    RunHistory history(file);
    ASSERT_TRUE(history.Load()) << "a missing file is an empty history";
    // 502 runs against a cap of 500: R0 and R1 drop out, so the list read back goes from R2 to
    // R501.
    for (int i = 0; i < 502; ++i) history.Append(AnEntry(("R" + std::to_string(i)).c_str(), "defeat", i));
    ASSERT_TRUE(history.Save());
    RunHistory again(file);
    ASSERT_TRUE(again.Load());
    const auto runs = again.Entries();
    ASSERT_EQ(runs.size(), RunHistory::kMaxRuns);
    EXPECT_EQ(runs.front().name, "R2");
    EXPECT_EQ(runs.back().name, "R501");
    const RunEntry& last = runs.back();
    const RunEntry expected = AnEntry("R501", "defeat", 501);
    // Comparing the JSON forms checks every field that is written in one go.
    EXPECT_EQ(last.ToJson(), expected.ToJson());

    // Saved, then one more at the cap: the oldest goes and the written file follows.
    ASSERT_TRUE(again.Save());
    again.Append(AnEntry("R502", "victory", 7));
    ASSERT_TRUE(again.Save());
    RunHistory third(file);
    ASSERT_TRUE(third.Load());
    const auto after = third.Entries();
    ASSERT_EQ(after.size(), RunHistory::kMaxRuns);
    // R2 made room for R502, so R3 is now first and R501 has moved to the place before the last.
    EXPECT_EQ(after.front().name, "R3");
    EXPECT_EQ(after[after.size() - 2].name, "R501");
    EXPECT_EQ(after.back().name, "R502");
}

TEST_F(History, AnUnreadableFileIsReportedKeptAsideAndANewHistoryStarts) {
    struct Case {
        const char* name;
        std::string text;
        const char* where;  // what the warning names
    };
    // Each text is rejected for a different reason: the parse itself, the version number, the type
    // of the list, the type of the root, and the size, which is exceeded by a single byte.
    const std::vector<Case> cases = {
        {"not JSON", "{\"version\": 1, \"runs\": [", "at byte"},
        {"another version", R"({"version": 7, "runs": []})", "$.version"},
        {"runs not a list", R"({"version": 1, "runs": {}})", "$.runs"},
        {"not an object", "[1, 2]", "at $"},
        {"over 4 MB", std::string(RunHistory::kMaxBytes + 1, ' '), "larger than 4 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Write(file, c.text);
        // The name for the set-aside file is already taken. The new bad file must get the plain
        // name and the older one must move to ".1", so neither is overwritten.
        Write(dir / "runs.json.bad", "an older bad file");
        // The capture lasts for the whole test, so without this a warning from an earlier case
        // could satisfy the checks below.
        log.Clear();
        RunHistory history(file);
        EXPECT_FALSE(history.Load());
        EXPECT_TRUE(history.Entries().empty());
        EXPECT_TRUE(log.Contains(file.string())) << "the warning names the file";
        EXPECT_TRUE(log.Contains(c.where));
        EXPECT_EQ(Read(dir / "runs.json.bad"), c.text) << "kept, not lost";
        EXPECT_EQ(Read(dir / "runs.json.bad.1"), "an older bad file") << "the older one numbered";
        // A failed Load must leave the object usable: the same history takes an entry and saves a
        // file that loads again with just that entry.
        history.Append(AnEntry("Fresh", "victory", 10));
        ASSERT_TRUE(history.Save());
        RunHistory again(file);
        ASSERT_TRUE(again.Load());
        EXPECT_EQ(again.Entries().size(), 1u);
    }
}

TEST_F(History, UnreadableEntriesAreSkippedAndWrittenBackUnchanged) {
    // An object whose level is a string, and below it a bare 42 that is no object at all: two ways
    // for an entry to be unreadable inside a sound document.
    const nlohmann::json odd = {{"name", "half a run"}, {"level", "three"}};
    // The inner braces make a JSON array, not an object, because their elements are not pairs that
    // start with a string.
    nlohmann::json doc = {{"version", 1}, {"runs", {AnEntry("A", "victory", 5).ToJson(), odd, 42}}};
    Write(file, doc.dump());
    RunHistory history(file);
    ASSERT_TRUE(history.Load());
    EXPECT_TRUE(log.Contains("2 unreadable run(s)"));
    ASSERT_EQ(history.Entries().size(), 1u);
    history.Append(AnEntry("B", "defeat", 20));
    ASSERT_TRUE(history.Save());
    const auto written = nlohmann::json::parse(Read(file));
    // Four entries: A, the two unreadable ones and the appended B. The unreadable ones must keep
    // their places 1 and 2 as well as their content.
    ASSERT_EQ(written["runs"].size(), 4u);
    EXPECT_EQ(written["runs"][1], odd);
    EXPECT_EQ(written["runs"][2], 42);
}

class Recorder : public ResultsWorld {};

// Leaving a tavern for DB1 opens a run; deeper levels deepen it; the pause menu's exit abandons it.
TEST_F(Recorder, ARunOpensInTheTavernDeepensAndIsAbandonedByTheExit) {
    InDungeon("Tavern");
    // Kills made before the run opens. The run must count from here, so 9 at the exit is recorded
    // as 9 - 4 = 5.
    stats->Kills = 4;
    ASSERT_TRUE(LevelManager::Instance->LoadScene(LevelManager::Scenes::DB1, engine::Vec3{}));
    UntilLoaded();
    ASSERT_TRUE(RunRecorder::Instance->OpenRun());
    auto stored = RunHistory(RunHistory::DefaultPath());
    ASSERT_TRUE(stored.Load());
    ASSERT_EQ(stored.Entries().size(), 1u);
    EXPECT_EQ(stored.Entries()[0].outcome, "open") << "written at the start";
    EXPECT_TRUE(SaveManager::PlayerFileExists()) << "the records were saved first";

    ASSERT_TRUE(LevelManager::Instance->LoadScene("DB2", engine::Vec3{}));
    UntilLoaded();
    stats->Kills = 9;
    // Gives the run a measurable length; the check asks for 1.9 rather than 2.0 to leave room for
    // frame rounding.
    Seconds(2.0f);
    auto* menu = engine::GameObject::Create("Pause")->AddComponent<PauseMenu>();
    menu->ExitButton();
    Step(3);
    EXPECT_EQ(Active(), "Menu");
    const auto runs = RunRecorder::Instance->History().Entries();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].outcome, "abandoned");
    EXPECT_EQ(runs[0].cause, "exit");
    EXPECT_EQ(runs[0].deepest, 2);
    EXPECT_EQ(runs[0].kills, 5) << "kills of this run only";
    EXPECT_GE(runs[0].seconds, 1.9);
}

// A history that cannot be written only warns: the run goes on and both records are saved and readable.
TEST_F(Recorder, AFailedHistoryWriteLeavesBothRecordsIntact) {
    std::filesystem::create_directories(RunHistory::DefaultPath());  // nothing can replace a folder
    InDungeon("Tavern");
    ASSERT_TRUE(LevelManager::Instance->LoadScene(LevelManager::Scenes::DB1, engine::Vec3{}));
    UntilLoaded();
    EXPECT_TRUE(hw->log().Contains("could not be written"));
    EXPECT_EQ(Active(), "DB1");
    auto player = SaveManager::LoadPlayer();
    auto account = SaveManager::LoadAccount();
    EXPECT_TRUE(player.record) << player.error;
    EXPECT_TRUE(account.record) << account.error;
}

TEST_F(Recorder, ARunStillOpenAtTheNextLaunchIsAbandoned) {
    InDungeon("StartTavern");
    ASSERT_TRUE(LevelManager::Instance->LoadScene(LevelManager::Scenes::DB1, engine::Vec3{}));
    UntilLoaded();
    Restart();  // the game was closed in the dungeon
    const auto runs = RunRecorder::Instance->History().Entries();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].outcome, "abandoned");
    EXPECT_EQ(runs[0].cause, "closed");
    // The file is read as well, because the check on the recorder's own list would pass even if
    // the change to "abandoned" were never saved.
    RunHistory stored(RunHistory::DefaultPath());
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.Entries()[0].outcome, "abandoned") << "written back at launch";
}

}  // namespace
}  // namespace resultstest
