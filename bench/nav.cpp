// Route queries and scans of the grid path-finding service.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/GridSearch.h"
#include "engine/nav/JumpPointSearch.h"
#include "engine/nav/RoutePlanner.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "engine/testing/PhysicsCrowd.h"

namespace {

// The layers PhysicsCrowd puts its walls and bodies on.
constexpr int kWallLayer = 9;
constexpr int kEnemyLayer = 12;

struct RandomGrid {
    int size = 0;
    std::vector<uint8_t> blocked;
    std::vector<std::pair<int, int>> queries;  // connected start/goal cells
};

// A square grid with the given share of cells blocked at random, and route queries between random
// walkable cells that are joined (unreachable pairs are answered at once and would flatter the figures).
RandomGrid MakeRandomGrid(int size, double blockedShare, int queryCount, uint32_t seed) {
    RandomGrid g;
    g.size = size;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    g.blocked.resize(static_cast<size_t>(size) * size);
    for (auto& b : g.blocked) b = unit(rng) < blockedShare ? 1 : 0;
    engine::GridSearch probe;
    probe.Resize(size, size);
    for (int i = 0; i < size * size; ++i) probe.SetWalkable(i % size, i / size, !g.blocked[i]);
    std::uniform_int_distribution<int> cell(0, size * size - 1);
    while (static_cast<int>(g.queries.size()) < queryCount) {
        int a = cell(rng), b = cell(rng);
        if (probe.Connected(a, b)) g.queries.emplace_back(a, b);
    }
    return g;
}

void Fill(engine::GridSearch& search, const RandomGrid& g) {
    search.Resize(g.size, g.size);
    for (int i = 0; i < g.size * g.size; ++i) search.SetWalkable(i % g.size, i / g.size, !g.blocked[i]);
}

// Per-query median and 99th percentile, each query timed on its own (best of a few runs).
void QueryPercentiles(benchmark::State& state, engine::RoutePlanner& search, const RandomGrid& g) {
    std::vector<double> micros;
    double expanded = 0.0;
    for (auto [a, b] : g.queries) {
        double best = 1e300;
        for (int r = 0; r < 3; ++r) {
            auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(search.Find(a, b));
            auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        expanded += search.Expanded();
        micros.push_back(best);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[static_cast<size_t>(0.99 * static_cast<double>(micros.size() - 1))];
    state.counters["expanded"] = expanded / static_cast<double>(g.queries.size());
}

void RouteQuery(benchmark::State& state, int size, engine::RouteMethod method, double walls = 0.30) {
    const RandomGrid g = MakeRandomGrid(size, walls, size >= 256 ? 200 : 1000, 1234);
    engine::RoutePlanner search;
    search.SetMethod(method);
    Fill(search.grid(), g);
    size_t i = 0;
    for (auto _ : state) {
        auto [a, b] = g.queries[i];
        benchmark::DoNotOptimize(search.Find(a, b));
        i = (i + 1) % g.queries.size();
    }
    QueryPercentiles(state, search, g);
}

// The game's own room grids: 64 x 64 at 30 % walls.
void BM_RouteQuery64Random30(benchmark::State& state) {
    RouteQuery(state, 64, engine::RouteMethod::AStar);
}
void BM_RouteQuery64Random30Jps(benchmark::State& state) {
    RouteQuery(state, 64, engine::RouteMethod::JumpPoints);
}
void BM_RouteQuery64Random30JpsPlus(benchmark::State& state) {
    RouteQuery(state, 64, engine::RouteMethod::JumpDistances);
}
void BM_RouteQuery64Random30Auto(benchmark::State& state) {
    RouteQuery(state, 64, engine::RouteMethod::Auto);
}
void BM_RouteQuery256Random30(benchmark::State& state) {
    RouteQuery(state, 256, engine::RouteMethod::AStar);
}
void BM_RouteQuery256Random30Jps(benchmark::State& state) {
    RouteQuery(state, 256, engine::RouteMethod::JumpPoints);
}
BENCHMARK(BM_RouteQuery64Random30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteQuery64Random30Jps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteQuery64Random30JpsPlus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteQuery64Random30Auto)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteQuery256Random30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteQuery256Random30Jps)->Unit(benchmark::kMicrosecond);

engine::RouteMethod MethodArg(int64_t i) {
    const engine::RouteMethod methods[] = {engine::RouteMethod::AStar, engine::RouteMethod::JumpPoints,
                                           engine::RouteMethod::JumpDistances, engine::RouteMethod::Auto};
    return methods[i];
}

// The methods over shares of walls, for the planner's pick: args are the size, the share of walls in
// percent and the method (0 A*, 1 jump points, 2 jump distances).
void BM_RouteQueryWalls(benchmark::State& state) {
    RouteQuery(state, static_cast<int>(state.range(0)), MethodArg(state.range(2)),
               static_cast<double>(state.range(1)) / 100.0);
}
BENCHMARK(BM_RouteQueryWalls)
    ->ArgsProduct({{32, 64, 128}, {0, 10, 20, 30, 40, 45}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// Open ground: a square grid with rectangular blocks (pillars, wall pieces) on about a sixth of it.
RandomGrid MakeBlockGrid(int size, int queryCount, uint32_t seed) {
    RandomGrid g;
    g.size = size;
    g.blocked.assign(static_cast<size_t>(size) * size, 0);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pos(0, size - 1), extent(2, std::max(3, size / 24));
    for (int b = 0; b < size * size / 600; ++b) {
        int x0 = pos(rng), y0 = pos(rng), w = extent(rng), h = extent(rng);
        for (int y = y0; y < std::min(size, y0 + h); ++y)
            for (int x = x0; x < std::min(size, x0 + w); ++x)
                g.blocked[static_cast<size_t>(y) * size + x] = 1;
    }
    engine::GridSearch probe;
    Fill(probe, g);
    std::uniform_int_distribution<int> cell(0, size * size - 1);
    while (static_cast<int>(g.queries.size()) < queryCount) {
        int a = cell(rng), b = cell(rng);
        if (probe.Connected(a, b)) g.queries.emplace_back(a, b);
    }
    return g;
}

// Rebuilding what the jump-point search keeps from the cells after a rescan: args are the size, the
// ground (0 random 30 % walls, 1 blocks) and whether the jump distances are built too.
void BM_JumpTablesRebuild(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const RandomGrid g = state.range(1) ? MakeBlockGrid(size, 1, 5) : MakeRandomGrid(size, 0.30, 1, 5);
    engine::GridSearch grid;
    Fill(grid, g);
    engine::JumpPointSearch jps;
    jps.SetJumpDistances(state.range(2) != 0);
    const bool open = grid.IsWalkable(0, 0);
    for (auto _ : state) {
        grid.SetWalkable(0, 0, !open);  // a rescan that changes a cell and changes it back
        grid.SetWalkable(0, 0, open);
        jps.Prepare(grid);
        benchmark::DoNotOptimize(jps.StopShare());
    }
    const double cells = static_cast<double>(size) * size;
    state.counters["table_B_per_cell"] = static_cast<double>(jps.TableBytes()) / cells;
    state.counters["all_B_per_cell"] = static_cast<double>(jps.MemoryBytes()) / cells;
    state.counters["stop_share"] = jps.StopShare();
}
BENCHMARK(BM_JumpTablesRebuild)->ArgsProduct({{64, 512}, {0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A query mix with a rescan before every 100th query (the rebuilds fall inside the timed queries):
// args are the size, the ground (0 random 30 % walls, 1 blocks) and the method (0 A*, 1 jump points,
// 2 jump distances, 3 the planner's pick).
void BM_RouteMixRescan100(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const RandomGrid g = state.range(1) ? MakeBlockGrid(size, 400, 11)
                                        : MakeRandomGrid(size, 0.30, size >= 256 ? 400 : 1000, 11);
    engine::RoutePlanner search;
    search.SetMethod(MethodArg(state.range(2)));
    Fill(search.grid(), g);
    const bool open = search.grid().IsWalkable(0, 0);
    size_t i = 0, n = 0;
    for (auto _ : state) {
        if (++n % 100 == 0) {
            state.PauseTiming();
            search.grid().SetWalkable(0, 0, !open);
            search.grid().SetWalkable(0, 0, open);
            state.ResumeTiming();
        }
        auto [a, b] = g.queries[i];
        benchmark::DoNotOptimize(search.Find(a, b));
        i = (i + 1) % g.queries.size();
    }
}
BENCHMARK(BM_RouteMixRescan100)
    ->ArgsProduct({{64, 512}, {0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

// The game's entry point: world points in, waypoints out (snapping and the waypoint list included).
void GraphFindPath64(benchmark::State& state, engine::RouteMethod method) {
    const RandomGrid g = MakeRandomGrid(64, 0.30, 1000, 99);
    engine::GridGraph graph;
    graph.SetRouteMethod(method);
    graph.SetDimensions(64, 64, 0.5f);
    graph.Scan();
    for (int i = 0; i < 64 * 64; ++i) graph.SetNodeWalkable(i % 64, i / 64, !g.blocked[i]);
    engine::Path path;
    size_t i = 0;
    for (auto _ : state) {
        auto [a, b] = g.queries[i];
        graph.FindPath(graph.NodePosition(a % 64, a / 64), graph.NodePosition(b % 64, b / 64), path);
        benchmark::DoNotOptimize(path.vectorPath.data());
        i = (i + 1) % g.queries.size();
    }
}
void BM_GraphFindPath64(benchmark::State& state) {
    GraphFindPath64(state, engine::RouteMethod::AStar);
}
void BM_GraphFindPath64Auto(benchmark::State& state) {
    GraphFindPath64(state, engine::RouteMethod::Auto);
}
BENCHMARK(BM_GraphFindPath64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphFindPath64Auto)->Unit(benchmark::kMicrosecond);

// Scan against a probe that tests the node circle against a tile map, standing in for the physics
// overlap so the graph's own share of a scan is measured.
void BM_Scan64(benchmark::State& state) {
    const RandomGrid g = MakeRandomGrid(64, 0.30, 1, 7);
    engine::GridGraph graph;
    graph.SetDimensions(64, 64, 1.0f);
    graph.SetCollision(0.4f, 1u << 9);
    graph.SetObstacleProbe([&](engine::Vec2 p, float r, uint32_t) {
        int x0 = static_cast<int>(std::floor(p.x - r + 32)), x1 = static_cast<int>(std::floor(p.x + r + 32));
        int y0 = static_cast<int>(std::floor(p.y - r + 32)), y1 = static_cast<int>(std::floor(p.y + r + 32));
        for (int y = std::max(y0, 0); y <= std::min(y1, 63); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, 63); ++x)
                if (g.blocked[y * 64 + x]) return true;
        return false;
    });
    for (auto _ : state) {
        graph.Scan();
        benchmark::DoNotOptimize(graph.IsWalkable(1, 1));
    }
}
BENCHMARK(BM_Scan64)->Unit(benchmark::kMicrosecond);

// Scan against the physics world, as the game does: a 64 x 64 graph of half-unit nodes over the
// crowd benchmark's walls (merged tiles) and bodies.
void BM_Scan64Physics(benchmark::State& state) {
    engine::Physics2D::ResetLayerCollisionMatrix();
    engine::World world;
    engine::PhysicsCrowd crowd = engine::PhysicsCrowd::Build(300, 1000, true, 42);
    engine::GridGraph graph;
    graph.SetDimensions(64, 64, 0.5f);
    graph.SetCenter({20, 20, 0});
    graph.SetCollision(0.25f, engine::LayerMask::Bit(kWallLayer) | engine::LayerMask::Bit(kEnemyLayer));
    world.Step(0.02f);
    int blocked = 0;
    for (auto _ : state) {
        graph.Scan();
        benchmark::DoNotOptimize(graph.IsWalkable(1, 1));
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) blocked += graph.IsWalkable(x, y) ? 0 : 1;
    state.counters["blocked"] = blocked;
}
BENCHMARK(BM_Scan64Physics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
