/*
 * Plays a series of runs by starting the game again as a child process for each seed. Play makes
 * the save folder, RunArgs builds the child's command line, and RunOne starts the child, collects
 * its standard output through a pipe and waits for its end. Play then prints one JSON line for the
 * run and hands that same line to Summary::Count, so the totals agree with what was printed.
 * Elsewhere than on Unix, Play only prints an error and returns 1.
 */
#include "autoplay/RunSeries.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "autoplay/AutoplayFlags.h"

#if defined(__unix__)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

std::string RunSeries::Summary::ToString() const {
    return "runs " + std::to_string(runs) + " victories " + std::to_string(victories) + " deaths " +
           std::to_string(deaths) + " stuck " + std::to_string(stuck) + " crashes " + std::to_string(crashes);
}

void RunSeries::Summary::Count(const std::string& line) {
    ++runs;
    // Parsing is told not to throw: a malformed line gives a value that is no object and counts as
    // a crash, as does an outcome not named below.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    const std::string outcome = j.is_object() && j.contains("outcome") && j["outcome"].is_string()
                                    ? j["outcome"].get<std::string>()
                                    : "crash";
    if (outcome == "victory") ++victories;
    else if (outcome == "death") ++deaths;
    else if (outcome == "stuck") ++stuck;
    else ++crashes;
}

std::vector<std::string> RunSeries::RunArgs(const std::vector<std::string>& args, uint64_t seed,
                                            const std::string& saveDir) {
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Both spellings are dropped: "--seed 7" takes two entries, "--seed=7" one. With seed 9,
        // {"--runs", "3", "--seed=7", "-x"} becomes {"-x", "--seed", "9", "--save-dir", saveDir}.
        // A child that kept --runs would be asked for a series itself.
        bool dropped = false;
        for (const char* flag : {AutoplayFlags::kRuns, "--seed", "--save-dir"}) {
            const std::string f = flag;
            if (a == f) {
                ++i;  // its value follows
                dropped = true;
            } else if (a.rfind(f + "=", 0) == 0) {
                dropped = true;
            }
        }
        if (!dropped) out.push_back(a);
    }
    out.insert(out.end(), {"--seed", std::to_string(seed), "--save-dir", saveDir});
    return out;
}

#if defined(__unix__)
namespace {

// Runs one game process; its standard output comes back in `out`. The exit status, or 128 + the
// signal that ended it.
int RunOne(const std::string& program, const std::vector<std::string>& args, std::string& out) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 127;
    // Flushed before the fork, so earlier text comes out ahead of what the child writes to the
    // standard error it shares.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) return 127;
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv returns only when it fails. _exit then ends the copy without running the parent's
        // exit handlers or flushing its copied buffers.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent's own write end must be closed, or read would never report the end of the output.
    close(pipeEnds[1]);
    // Read to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // waitpid would then wait forever.
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 127;
}

}  // namespace
#endif

int RunSeries::Play(const std::string& program, const std::vector<std::string>& args,
                    const engine::CommandLineOptions& options) {
#if defined(__unix__)
    const int runs = AutoplayFlags::Runs(options).value_or(1);
    const uint64_t base = options.seed ? *options.seed : std::random_device{}();
    // Kept under --save-dir when given, else in a scratch folder removed at the end.
    const bool keep = !options.saveDir.empty();
    const fs::path root = keep ? fs::path(options.saveDir)
                               : fs::temp_directory_path() / ("emberhollow-runs-" + std::to_string(getpid()));
    std::string self = program;
    std::error_code ec;
    // Where /proc exists, the link names the running binary even if `program` is a bare name,
    // which execv would not look up in PATH. Otherwise `program` is used as given.
    if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) self = exe.string();
    Summary summary;
    for (int i = 0; i < runs; ++i) {
        // Base 100 with three runs gives the seeds 100, 101 and 102.
        const uint64_t seed = base + static_cast<uint64_t>(i);
        const fs::path folder = root / ("run-" + std::to_string(seed));
        // A kept root may hold this seed's folder from an earlier series, so it is removed before
        // the run.
        fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
        std::string out;
        const int status = RunOne(self, RunArgs(args, seed, folder.string()), out);
        std::string line;
        for (size_t at = 0; at < out.size();) {
            size_t end = out.find('\n', at);
            if (end == std::string::npos) end = out.size();
            std::string l = out.substr(at, end - at);
            // The last line that begins with a brace becomes the run's line and is held back until
            // the status is known; other lines are passed on.
            if (!l.empty() && l.front() == '{') line = l;
            else if (!l.empty()) std::fprintf(stdout, "%s\n", l.c_str());
            at = end + 1;
        }
        // A status other than 0 replaces even a finished line, so a run that reports a victory and
        // then fails on its way out counts as a crash.
        if (status != 0 || line.empty())
            line = "{\"seed\":" + std::to_string(seed) + ",\"outcome\":\"crash\",\"status\":" + std::to_string(status) + "}";
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
        summary.Count(line);
    }
    if (!keep) fs::remove_all(root, ec);
    std::fprintf(stderr, "%s\n", summary.ToString().c_str());
    // Deaths and stuck runs are ordinary results and leave the exit status at 0.
    return summary.crashes > 0 ? 1 : 0;
#else
    (void)program;
    (void)args;
    (void)options;
    std::fprintf(stderr, "--runs needs a system that can start processes\n");
    return 1;
#endif
}
