// Whole runs of the game binary: the bot plays headless, its runs replay, the recorded input replays
// without it, and the flags it adds refuse bad values.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What one run of the game left behind. The status stays -1 when the command could not be started;
// otherwise it is the exit code, or 128 plus the signal number.
struct Result {
    int status = -1;
    std::string out, err;
};

// The game beside this test program.
fs::path Game() {
    // The link names the running test program itself, so the game is found whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe").parent_path() / "emberhollow";
}

// Gives a test an empty folder of its own. The process id in the path keeps test programs running
// at the same time apart, and whatever an earlier call left under the same name is removed first.
fs::path Scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("eh-e2e-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Reads the bytes unchanged. A file that can't be opened gives an empty string, the same as an
// empty file.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game through the shell and waits for it to end. Standard output comes back through the
// pipe while standard error goes to a file in the scratch folder, which keeps the two apart; the
// next run with the same folder overwrites that file. Arguments are wrapped in single quotes, so
// they must not contain one themselves.
Result RunGame(const std::vector<std::string>& args, const fs::path& scratch) {
    std::string cmd = "'" + Game().string() + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    const fs::path err = scratch / "stderr.txt";
    cmd += " 2>'" + err.string() + "'";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    // Closing the pipe waits for the process, so the error file is read only after the game has
    // finished writing it.
    const int status = pclose(pipe);
    // A process killed by signal 11 gives 139, the number a shell also reports for a command that
    // died this way.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.err = Slurp(err);
    return r;
}

// The run line without the wall time, which differs between runs.
std::string WithoutWallTime(const std::string& out) {
    auto line = nlohmann::json::parse(out.substr(0, out.find('\n')), nullptr, false);
    // With exceptions off, a failed parse gives a value that is no object. The output is returned
    // in the message so that a failed comparison shows what the game printed instead.
    if (!line.is_object()) return "not a run line: " + out;
    line.erase("wall_seconds");
    return line.dump();
}

// A short run: the first level only, the bot ends it on the first portal's load at the latest.
std::vector<std::string> BotRun(const std::string& seed, const fs::path& save) {
    return {"--headless", "--scene", "DB1", "--autoplay", "--seed", seed, "--save-dir", save.string(), "--offline"};
}

}  // namespace

TEST(AutoplayRuns, ASeededRunReplaysIdenticallyAndItsRecordedInputReplaysWithoutTheBot) {
    const fs::path dir = Scratch("replay");
    std::vector<std::string> first = BotRun("7", dir / "a");
    // Only the first run records, so its comparison with the second run also shows that recording
    // does not change the play.
    first.insert(first.end(), {"--record-input", (dir / "run7.txt").string()});
    const Result a = RunGame(first, dir);
    ASSERT_EQ(a.status, 0) << a.err;
    const Result b = RunGame(BotRun("7", dir / "b"), dir);
    ASSERT_EQ(b.status, 0) << b.err;
    const auto line = nlohmann::json::parse(a.out.substr(0, a.out.find('\n')));
    EXPECT_EQ(line["seed"], 7);
    EXPECT_GE(line["deepest_level"].get<int>(), 1);
    EXPECT_EQ(WithoutWallTime(a.out), WithoutWallTime(b.out));
    for (const char* record : {"player.dat", "account.dat"}) {
        // Existence is compared separately because Slurp returns the same empty string for a
        // missing file and an empty one.
        EXPECT_EQ(fs::exists(dir / "a" / record), fs::exists(dir / "b" / record)) << record;
        EXPECT_EQ(Slurp(dir / "a" / record), Slurp(dir / "b" / record)) << record << " differs";
    }

    // The recording played as a plain input script, the bot off, gives the same line.
    const Result replay = RunGame({"--headless", "--scene", "DB1", "--seed", "7", "--save-dir", (dir / "c").string(),
                               "--offline", "--input-script", (dir / "run7.txt").string(), "--run-line"},
                              dir);
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(WithoutWallTime(a.out), WithoutWallTime(replay.out));
}

TEST(AutoplayRuns, StandingStillEndsStuck) {
    const fs::path dir = Scratch("still");
    // No bot and no input: the follower alone sees no progress.
    const Result r = RunGame({"--headless", "--scene", "DB1", "--seed", "3", "--save-dir", dir.string(), "--offline",
                          "--run-line"},
                         dir);
    // Getting stuck is an ordinary end of a run, so the exit status is still 0.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto line = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    EXPECT_EQ(line["outcome"], "stuck");
    // The run is given up after a minute of game time; the tolerance allows for a few frames
    // around that moment.
    EXPECT_NEAR(line["game_seconds"].get<double>(), 60.0, 0.1);
    EXPECT_EQ(line["rooms_cleared"], 0);
}

TEST(AutoplayRuns, ThreeRunsFromConsecutiveSeeds) {
    const fs::path dir = Scratch("series");
    const Result r = RunGame({"--headless", "--scene", "DB1", "--autoplay", "--runs", "3", "--seed", "11", "--save-dir",
                          dir.string(), "--offline"},
                         dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<uint64_t> seeds;
    for (std::string l; std::getline(lines, l);) {
        const auto j = nlohmann::json::parse(l, nullptr, false);
        // Output lines that are not JSON objects are passed over, so only run lines add a seed.
        if (!j.is_object()) continue;
        seeds.push_back(j["seed"].get<uint64_t>());
        EXPECT_NE(j["outcome"], "crash") << l;
    }
    // The given seed is for the first run and each later run adds one: 11, 12, 13.
    EXPECT_EQ(seeds, (std::vector<uint64_t>{11, 12, 13}));
    const size_t summary = r.err.find("runs 3 victories ");
    ASSERT_NE(summary, std::string::npos) << r.err;
    // The search starts at the summary, and the leading space and the newline pin the count to
    // exactly 0, so 10 would not match.
    EXPECT_NE(r.err.find(" crashes 0\n", summary), std::string::npos) << r.err;
    // Each run saves into a subfolder named after its seed, such as run-11.
    for (uint64_t s : seeds) EXPECT_TRUE(fs::is_directory(dir / ("run-" + std::to_string(s)))) << "a fresh folder each";
}

TEST(AutoplayRuns, BadFlagsPrintTheUsageAndExit2) {
    const fs::path dir = Scratch("flags");
    // The refused cases are no runs at all, a speed below and one above the accepted range, the
    // bot together with an input script, a value given to a plain switch, and an unknown flag.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--autoplay", "--runs", "0"},
                                               {"--autoplay", "--speed", "0.01"},
                                               {"--autoplay", "--speed", "101"},
                                               {"--autoplay", "--input-script", "x.txt"},
                                               {"--run-line=1"},
                                               {"--autoplay", "--bogus"}}) {
        const Result r = RunGame(args, dir);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
    }
}

// The scratch folder exists but the folders below it do not, so the recording can't be opened.
// That is exit status 1, distinct from the 2 for bad flags.
TEST(AutoplayRuns, ARecordFileThatCannotBeWrittenStopsWithItsPath) {
    const fs::path dir = Scratch("unwritable");
    const std::string file = (dir / "no" / "such" / "folder" / "run.txt").string();
    std::vector<std::string> args = BotRun("5", dir / "save");
    args.insert(args.end(), {"--record-input", file});
    const Result r = RunGame(args, dir);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
}
