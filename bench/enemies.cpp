// A frame of forty chasing enemies in a 30x20 room with pillars on a 64x64 route grid: behaviour,
// steering, animation feeds and routes. Reports the mean frame, the worst frame (every enemy asking
// for a route in the same frame) and heap allocations per frame once warm.
// The counting operator new below pairs malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "enemies/EnemyLayers.h"
#include "enemies/NPCAnimationHandler.h"
#include "enemies/Warrior.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WallGridCollider2D.h"
#include "engine/testing/HeadlessWorld.h"
#include "stats/EnemyStat.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Every heap allocation of this program is counted.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

// The 99th percentile of the frame times: the worst frame on a shared machine is mostly preemption.
double P99(std::vector<double> times) {
    if (times.empty()) return 0.0;
    std::sort(times.begin(), times.end());
    return times[static_cast<size_t>(static_cast<double>(times.size() - 1) * 0.99)];
}

struct Room {
    engine::HeadlessWorld hw;
    std::vector<Warrior*> enemies;
    engine::GameObject* player = nullptr;

    /// parts: 0 bodies only, 1 with statistics, 2 with the behaviour, 3 with animators, 4 with feeds.
    explicit Room(int parts = 4) {
        std::vector<uint8_t> solid(30 * 20, 0);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool border = x == 0 || x == 29 || y == 0 || y == 19;
                // Pillars two cells wide, every six cells.
                const bool pillar = (y % 6 == 3) && x >= 4 && x < 28 && (x - 4) % 6 < 2;
                solid[static_cast<size_t>(y * 30 + x)] = border || pillar ? 1 : 0;
            }
        }
        engine::GameObject* walls = engine::GameObject::Create("Walls");
        walls->SetLayer(EnemyLayers::Wall());
        walls->transform().SetPosition({-15, -10, 0});
        auto* grid = walls->AddComponent<engine::WallGridCollider2D>();
        grid->SetCellSize({1, 1});
        grid->SetCells(30, 20, solid);
        engine::GameObject* nav = engine::GameObject::Create("Grid");
        auto* navGrid = nav->AddComponent<engine::NavGrid>();
        navGrid->graph().SetDimensions(64, 64, 0.47f);
        navGrid->graph().SetCollision(0.3f, engine::LayerMask::Bit(EnemyLayers::Wall()));

        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        player->SetLayer(EnemyLayers::Player());
        player->transform().SetPosition({0, 0, 0});
        player->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        player->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);

        const auto* controller = engine::AnimatorControllerLibrary::Instance().Find("enemies/Warrior");
        for (int i = 0; i < 40; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Enemy" + std::to_string(i));
            go->tag = "Enemy";
            go->SetLayer(EnemyLayers::Enemy());
            const float x = -13.0f + static_cast<float>(i % 10) * 2.9f;
            const float y = (i < 20 ? -8.0f : 7.0f) + static_cast<float>((i / 10) % 2) * 1.2f;
            go->transform().SetPosition({x, y, 0});
            auto* body = go->AddComponent<engine::Rigidbody2D>();
            body->SetFreezeRotation(true);
            go->AddComponent<engine::CapsuleCollider2D>()->SetSize({0.6f, 0.5f});
            go->AddComponent<engine::Seeker>();
            if (parts < 1) continue;
            go->AddComponent<EnemyStat>();
            if (parts < 2) continue;
            auto* w = go->AddComponent<Warrior>();
            w->attackRange = 0.05f;  // they chase and never strike: the frame measured is the chase
            enemies.push_back(w);
            if (parts < 3) continue;
            go->AddComponent<engine::Animator>()->SetController(controller);
            if (parts < 4) continue;
            go->AddComponent<NPCAnimationHandler>();
        }
        navGrid->graph().SetCenter({0, 0, 0});
        navGrid->Scan();
        hw.Step();
        for (Warrior* w : enemies) w->TriggerEnemy();
        // Warm: routes found, buffers grown, the crowd settled around the player.
        hw.StepSeconds(3.0f);
    }

    // The player walks a slow circle so the routes keep changing.
    void MovePlayer(int frame) {
        const float a = static_cast<float>(frame) * 0.01f;
        player->transform().SetPosition({4.0f * std::cos(a), 3.0f * std::sin(a), 0});
    }
};

void BM_FortyChasingEnemiesFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    int frame = 0;
    double worst = 0.0;
    long allocs = 0;
    long frames = 0;
    std::vector<double> times;
    times.reserve(4096);
    for (auto _ : state) {
        room.MovePlayer(frame++);
        const long before = g_allocations.load();
        const auto t0 = Clock::now();
        room.hw.Step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        allocs += g_allocations.load() - before;
        ++frames;
        times.push_back(ms);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["worst_ms"] = worst;
    state.counters["p99_ms"] = P99(times);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(std::max(1L, frames));
}
// 0: the room and forty bodies alone (the engine's own frame); 2: with the behaviour, without
// animators; 4: everything (behaviour, animators and their feeds).
BENCHMARK(BM_FortyChasingEnemiesFrame)
    ->Arg(0)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000);

// Every enemy asks for a route in the same frame: the frame the answers come in.
void BM_FrameWhereAllFortyRoute(benchmark::State& state) {
    Room room;
    int frame = 0;
    double worst = 0.0;
    std::vector<double> times;
    times.reserve(512);
    for (auto _ : state) {
        room.MovePlayer(frame += 40);
        // Let every pending request finish, then ask for all forty at once.
        state.PauseTiming();
        room.hw.Step(2);
        state.ResumeTiming();
        for (Warrior* w : room.enemies) w->UpdatePath();
        const auto t0 = Clock::now();
        room.hw.Step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        times.push_back(ms);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["worst_ms"] = worst;
    state.counters["p99_ms"] = P99(times);
}
BENCHMARK(BM_FrameWhereAllFortyRoute)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
