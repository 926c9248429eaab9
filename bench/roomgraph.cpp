// Cost of building one dungeon level's room tree.
#include <benchmark/benchmark.h>

#include "dungeon/RoomGraph.h"
#include "engine/core/Random.h"

namespace {

void BM_GenerateGraph30(benchmark::State& state) {
    // Seeded once, before the loop: the iterations move on through one repeatable random sequence
    // instead of restarting it for each graph.
    engine::Random::InitState(2024);
    RoomGraph graph;
    graph.RoomNum = 30;
    for (auto _ : state) {
        graph.GenerateGraph();
        benchmark::DoNotOptimize(graph.rooms.back());
    }
}
BENCHMARK(BM_GenerateGraph30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
