// The bot's figures: how fast a room fight runs headless (adventurer and 12 enemies, no drawing), in
// game seconds per wall second; a whole headless run of the game binary, its wall time and peak resident
// memory; and the whole frame of a 40-enemy fight drawn offscreen at 1280x720 (simulation and drawing).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayTuning.h"
#include "engine/core/Time.h"
#include "engine/core/Vec3.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "stats/EnemyStat.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Takes its own copy to sort, so the caller's order survives. The index is rounded down: 600
// values at 0.99 give 599 * 0.99 = 593.01, hence element 593. The share must lie between 0 and 1;
// an empty list gives 0.
double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(static_cast<double>(v.size() - 1) * share)];
}

// The warrior pen with `enemies` warriors in rings round its middle, and the bot at the controls.
struct Fight {
    engine::HeadlessWorld hw{[] {
        engine::HeadlessWorld::Options o;
        o.loadAssets = true;
        return o;
    }()};
    AutoplayTuning tuning;
    explicit Fight(int enemies) {
        hw.Boot();
        hw.LoadScene("ArenaWarrior");
        const engine::Template* warrior = engine::TemplateLibrary::Get("enemies/Warrior");
        // Counting starts at 1, so Fight(12) adds eleven warriors to whatever the scene itself
        // brings.
        for (int i = 1; i < enemies; ++i) {
            // Integer division picks the ring: 2.5 for i below 12, 3.8 from 12, 5.1 from 24 and
            // 6.4 from 36.
            const float ring = 2.5f + static_cast<float>(i / 12) * 1.3f;
            // About 30 degrees a step, so twelve warriors fill one turn.
            const float a = static_cast<float>(i) * 0.5236f;
            // Rings are centred on x = 3 and stretched 1.4 times sideways: i = 12 has ring 3.8 and
            // a full turn, landing near (8.32, 0).
            engine::Instantiate(warrior, {3.0f + ring * std::cos(a) * 1.4f, ring * std::sin(a), 0}, {});
        }
        hw.AddSystem(std::make_unique<AutoplayBot>(hw.world(), tuning, nullptr));
        hw.Step();
    }
    // An enemy stops counting as soon as its death starts, even if its object is still in the
    // world.
    int Alive() {
        int n = 0;
        for (EnemyStat* e : hw.world().FindObjectsOfType<EnemyStat>()) n += e->IsDeathStarted() ? 0 : 1;
        return n;
    }
};

void BM_RoomFightHeadless(benchmark::State& state) {
    double game = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that building and tearing down the world both fall outside the
        // measured stretch.
        auto fight = std::make_unique<Fight>(12);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        // Twenty game seconds of the fight, or until the room is cleared.
        int frames = 0;
        // The cap is 1200 frames at 60 a second. Alive() searches the world before each step, and
        // that search is part of the measured time.
        for (; frames < 1200 && fight->Alive() > 0; ++frames) fight->hw.Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        game += frames / 60.0;
        wall += seconds;
        state.SetIterationTime(seconds);
        state.PauseTiming();
        fight.reset();
        state.ResumeTiming();
    }
    // For example, 900 frames are 15 game seconds; done in half a wall second, they give 30.
    state.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0.0;
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoomFightHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The game binary beside this program, one headless bot run from the first level.
void BM_WholeHeadlessRun(benchmark::State& state) {
    // The link resolves to this running program, so the game is found beside it whatever the
    // working directory is.
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "emberhollow";
    // The process id keeps two benchmark runs at the same time from sharing a save folder.
    const fs::path save = fs::temp_directory_path() / ("eh-bench-run-" + std::to_string(getpid()));
    long peakKb = 0;
    for (auto _ : state) {
        // Each run starts without the saves of the one before.
        fs::remove_all(save);
        const auto t0 = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            // The argument list must end with a null pointer, and the cast is needed because
            // variadic arguments are not converted. On success this call does not return.
            execl(game.c_str(), game.c_str(), "--headless", "--scene", "DB1", "--autoplay", "--seed", "7", "--offline",
                  "--save-dir", save.c_str(), static_cast<char*>(nullptr));
            // Reached only if the game could not be started. _exit skips the exit handlers and
            // buffered output copied from the parent, and 127 makes the status check below report
            // the failure.
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        // Waits for this child and reads its own usage, so the peak is not mixed with this
        // program's memory. Linux gives ru_maxrss in kilobytes.
        wait4(child, &status, 0, &usage);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        peakKb = std::max(peakKb, usage.ru_maxrss);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the run did not end normally");
    }
    fs::remove_all(save);
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_WholeHeadlessRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FortyEnemyFightDrawnFrame(benchmark::State& state) {
    // One fight runs through all the rounds, so its crowd can thin out as frames pass;
    // enemies_alive tells how many were left at the end.
    Fight fight(40);
    engine::Renderer renderer(std::make_unique<engine::SoftwareBackend>(1280, 720));
    std::vector<double> frames, sims;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        fight.hw.Step();
        const auto t1 = Clock::now();
        renderer.RenderFrame();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        // Samples are stored after t2 is taken, so growing these lists does not count towards the
        // frame.
        sims.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        frames.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    double simSum = 0;
    for (double s : sims) simSum += s;
    // The lower bound of 1 avoids a division by zero when no frame was recorded.
    state.counters["sim_mean_ms"] = simSum / static_cast<double>(std::max<size_t>(1, sims.size()));
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["enemies_alive"] = fight.Alive();
}
BENCHMARK(BM_FortyEnemyFightDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
