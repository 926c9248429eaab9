// One physics step of a crowded room: 300 dynamic bodies among 1,000 wall tiles.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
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

// Hears every contact and trigger callback, as characters' scripts do.
class Listener : public engine::Component {
  public:
    int heard = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++heard; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++heard; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++heard; }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        heard += static_cast<int>(c.contacts.size());
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        heard += static_cast<int>(c.contacts.size());
    }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++heard; }
};

// The same step with a listener on every body and 30 trigger areas spread over the room.
void BM_PhysicsStep300BodiesWithListeners(benchmark::State& state) {
    engine::Physics2D::ResetLayerCollisionMatrix();
    engine::World world;
    engine::PhysicsCrowd crowd = engine::PhysicsCrowd::Build(300, 1000, true, 42);
    for (engine::Rigidbody2D* rb : crowd.bodies) rb->gameObject().AddComponent<Listener>();
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* area = engine::GameObject::Create("area");
        area->transform().SetPosition({6.0f + (i % 6) * 11.0f, 6.0f + (i / 6) * 13.0f, 0});
        auto* c = area->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(2.0f);
        c->SetIsTrigger(true);
        area->AddComponent<Listener>();
    }
    engine::PhysicsSystem& physics = engine::PhysicsSystem::For(world);
    for (int i = 0; i < 50; ++i) {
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
BENCHMARK(BM_PhysicsStep300BodiesWithListeners)->Unit(benchmark::kMicrosecond);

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
