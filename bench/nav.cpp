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
void QueryPercentiles(benchmark::State& state, engine::GridSearch& search, const RandomGrid& g) {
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

void RouteQuery(benchmark::State& state, int size) {
    const RandomGrid g = MakeRandomGrid(size, 0.30, size >= 256 ? 200 : 1000, 1234);
    engine::GridSearch search;
    Fill(search, g);
    size_t i = 0;
    for (auto _ : state) {
        auto [a, b] = g.queries[i];
        benchmark::DoNotOptimize(search.Find(a, b));
        i = (i + 1) % g.queries.size();
    }
    QueryPercentiles(state, search, g);
}

void BM_RouteQuery64Random30(benchmark::State& state) {
    RouteQuery(state, 64);
}
void BM_RouteQuery256Random30(benchmark::State& state) {
    RouteQuery(state, 256);
}
BENCHMARK(BM_RouteQuery64Random30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteQuery256Random30)->Unit(benchmark::kMicrosecond);

// The game's entry point: world points in, waypoints out (snapping and the waypoint list included).
void BM_GraphFindPath64(benchmark::State& state) {
    const RandomGrid g = MakeRandomGrid(64, 0.30, 1000, 99);
    engine::GridGraph graph;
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
BENCHMARK(BM_GraphFindPath64)->Unit(benchmark::kMicrosecond);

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
