// The run history: loading a full history (500 runs), appending a run and writing it atomically, and
// building 50 rows of the menu's view.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"
#include "engine/ui/Canvas.h"
#include "results/RunHistory.h"
#include "results/RunHistoryPanel.h"

namespace {

// The index alone decides the varying fields, so equal indexes give equal entries. With i = 3 the
// run is a level 4 victory with an empty cause kind, 3 kills, 30 renown and 21 gold; with i = 4 it
// is a level 5 defeat by "enemy_orc" that got to depth 2.
RunEntry Entry(int i) {
    RunEntry e;
    e.name = "Adventurer " + std::to_string(i);
    e.level = 1 + i % 12;
    e.outcome = i % 3 ? "defeat" : "victory";
    e.causeKind = i % 3 ? "enemy" : "";
    e.cause = i % 3 ? "enemy_orc" : "boss";
    e.deepest = 1 + i % 3;
    e.kills = i % 40;
    e.renown = 10 * (i % 40);
    e.gold = 7 * i;
    e.start = "2026-12-30 20:15:00";
    e.end = "2026-12-30 20:41:12";
    e.seconds = 1572.25;
    return e;
}

// The runs are gathered in memory and written by a single save at the end. The file sits directly
// in its own temporary directory, which is why callers clean up by removing the parent of the
// returned path.
std::filesystem::path FullHistory(size_t runs) {
    const std::filesystem::path dir = engine::TestPaths::MakeTempDir("eh-bench-runs");
    RunHistory history(dir / "runs.json");
    for (size_t i = 0; i < runs; ++i) history.Append(Entry(static_cast<int>(i)));
    history.Save();
    return dir / "runs.json";
}

void BM_LoadHistory500(benchmark::State& state) {
    const std::filesystem::path file = FullHistory(RunHistory::kMaxRuns);
    for (auto _ : state) {
        // A new object for each pass makes every load start from the file and not from runs
        // already held. Its construction and the Entries call are part of the measured time.
        RunHistory history(file);
        history.Load();
        auto runs = history.Entries();
        benchmark::DoNotOptimize(runs.data());
    }
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_LoadHistory500)->Unit(benchmark::kMillisecond);

void BM_AppendAndWrite(benchmark::State& state) {
    const std::filesystem::path file = FullHistory(RunHistory::kMaxRuns);
    RunHistory history(file);
    // Loading before the loop keeps the read out of the measure; the first timed append already
    // meets a history filled with kMaxRuns entries.
    history.Load();
    int i = 0;
    for (auto _ : state) {
        history.Append(Entry(i++));
        benchmark::DoNotOptimize(history.Save());
    }
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_AppendAndWrite)->Unit(benchmark::kMillisecond);

void BM_BuildFiftyRows(benchmark::State& state) {
    engine::HeadlessWorld world;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* go =
        engine::Instantiate(engine::TemplateLibrary::Get("interface/RunHistory"), &canvas->transform());
    RunHistoryPanel* panel = go ? go->GetComponent<RunHistoryPanel>() : nullptr;
    // SkipWithError only marks the benchmark as failed and does not leave the function, so the
    // return is needed to keep the null panel from being used below.
    if (!panel) {
        state.SkipWithError("no history window template");
        return;
    }
    std::vector<RunEntry> runs;
    for (int i = 0; i < 50; ++i) runs.push_back(Entry(i));
    for (auto _ : state) {
        panel->Show(runs);
        state.PauseTiming();
        world.Step();  // the last rows' destruction happens at the end of a frame, outside the measure
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildFiftyRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
