// One physics step of a crowded room: 300 dynamic bodies among 1,000 wall tiles.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/PhysicsCrowd.h"

namespace {

// The step itself (sync, Box2D, write-back, callbacks), with every body walking towards a goal of its
// own as chasing characters do; the walking orders are given outside the timed part.
void Step(benchmark::State& state, bool merged) {
    engine::Physics2D::ResetLayerCollisionMatrix();
    engine::World world;
    engine::PhysicsCrowd crowd = engine::PhysicsCrowd::Build(300, 1000, merged, 42);
    engine::PhysicsSystem& physics = engine::PhysicsSystem::For(world);
    for (int i = 0; i < 50; ++i) {  // settle
        crowd.Drive(0.02f);
        physics.OnFixedStep(0.02f);
    }
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Drive(0.02f);
        state.ResumeTiming();
        physics.OnFixedStep(0.02f);
    }
}

void BM_PhysicsStep300BodiesMergedWalls(benchmark::State& state) {
    Step(state, true);
}
void BM_PhysicsStep300BodiesTileBoxes(benchmark::State& state) {
    Step(state, false);
}
BENCHMARK(BM_PhysicsStep300BodiesMergedWalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep300BodiesTileBoxes)->Unit(benchmark::kMicrosecond);

// A whole frame of the same scene: the fixed step plus the walking orders.
void BM_PhysicsFrame300BodiesMergedWalls(benchmark::State& state) {
    engine::Physics2D::ResetLayerCollisionMatrix();
    engine::World world;
    engine::PhysicsCrowd crowd = engine::PhysicsCrowd::Build(300, 1000, true, 42);
    for (auto _ : state) {
        crowd.Drive(0.02f);
        world.Step(0.02f);
    }
}
BENCHMARK(BM_PhysicsFrame300BodiesMergedWalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
