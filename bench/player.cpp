// The adventurer's per-frame costs: drawing it (frame read, look, armour, weapon), the target lock's
// physics step among 30 enemies, and re-sorting 2,000 depth-ordered sprites.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/render/SpriteFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "items/EquipmentItem.h"
#include "player/DynamicLayerRenderer.h"
#include "player/EquipmentAnimationHandler.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "player/PlayerSkin.h"
#include "player/TargetLock.h"

// Allocations are counted while a measured loop runs.
namespace {
// Times direct calls on the adventurer's components in a headless world, not whole frames: each
// case spawns its objects, steps the world so that they are set up, and then loops over the calls
// alone. Global new and delete are replaced for the whole program so that the drawing case can
// also report heap allocations per frame. That case zeroes the counter, opens the gate just before
// its loop and closes it right after.
std::atomic<long> g_allocations{0};
// Constant-initialised to false, so allocations made before main already see a closed gate. Atomic
// because operator new may run on any thread.
std::atomic<bool> g_counting{false};
}  // namespace

// The replacement pair is malloc/free by design; GCC cannot see that new and delete are both ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Has to be free, to match the malloc above. The default new[] and delete[] forward to this pair,
// so arrays are counted too.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace engine;

struct Piece : EquipmentItem {
    explicit Piece(::EquipmentType slot) { equipmentType = slot; }
};

SpriteFrames Frames(const char* prefix) {
    SpriteFrames f;
    std::string error;
    SpriteFrames::Resolve(prefix, f, error);
    return f;
}

// Gives null when no object was instantiated or when it carries no PlayerOnScene.
PlayerOnScene* SpawnAdventurer(Vec2 at) {
    GameObject* go = Instantiate(TemplateLibrary::Get("player/Adventurer"), Vec3(at), Vec3{});
    return go ? go->GetComponent<PlayerOnScene>() : nullptr;
}

// One presentation frame of a dressed adventurer: the body's frame changes, the look and the armour
// follow it, and the weapon turns.
void PresentationFrame(benchmark::State& state) {
    HeadlessWorld hw;
    PlayerOnScene* p = SpawnAdventurer({});
    hw.Step(2);
    // Kept in a local for the whole run because SetSkin is handed its address.
    const SpriteFrames look = Frames("adventurer_skins/ranger_");
    std::vector<const Sprite*> body;
    for (const auto& [name, sprite] : SpriteLibrary::Instance().FindSheet("adventurer")->frames())
        body.push_back(sprite.get());
    Piece armour(::EquipmentType::Armor);
    armour.IdleAnimation = Frames("adventurer_armour/chainmail_");
    Piece bow(::EquipmentType::Weapon);
    bow.sprite = SpriteLibrary::Instance().FindSprite("icons_items/bow_short");
    p->skin->SetSkin(&look, 1);
    PlayerEquipment::Changed(&armour, nullptr);
    PlayerEquipment::Changed(&bow, nullptr);
    EquipmentAnimationHandler& eq = *p->equipmentAnimationHandler;
    SpriteRenderer& renderer = *p->spriteRenderer;
    size_t frame = 0;
    float angle = 0.0f;
    // Google Benchmark may call this function again with more iterations, and the global count
    // would carry over from the earlier run.
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        // The body's picture is set first because the look and the armour follow it. Moving to the
        // next frame each time gives them a change to follow.
        renderer.sprite = body[frame];
        frame = (frame + 1) % body.size();
        p->skin->ApplyLook();
        eq.DrawArmour();
        // A tenth of a radian per pass, so the weapon turns full circle in about 63 passes.
        angle += 0.1f;
        eq.RotateWeapon({std::cos(angle), std::sin(angle)});
        benchmark::DoNotOptimize(renderer.sprite);
    }
    // Closed before the counters are filled, since adding to that map allocates as well.
    g_counting = false;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(g_allocations.load()) /
                                                            static_cast<double>(state.iterations()));
    // The equipment state is reached through static calls and outlives this function, while armour
    // and bow are locals about to be destroyed.
    PlayerEquipment::Reset();
}
BENCHMARK(PresentationFrame)->Unit(benchmark::kMicrosecond);

// The lock's share of a physics step with 30 enemies in its area (one locked, a wall in the yard): the
// stay callbacks of all 30 and its own step.
void LockPhysicsStep30Enemies(benchmark::State& state) {
    HeadlessWorld hw;
    PlayerOnScene* p = SpawnAdventurer({});
    std::vector<Collider2D*> enemies;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Enemy" + std::to_string(i));
        go->tag = "Enemy";
        go->SetLayer(Layers::NameToLayer("Enemy"));
        // Spreads the enemies around the adventurer at five distances from 1.5 to 3.5: i = 7
        // stands at angle 4.9 and radius 1.5 + 2 * 0.5 = 2.5.
        const float a = static_cast<float>(i) * 0.7f;
        const float r = 1.5f + static_cast<float>(i % 5) * 0.5f;
        go->transform().SetPosition({r * std::cos(a), r * std::sin(a), 0.0f});
        // Kinematic bodies are not pushed by contacts or gravity, so the enemies stay where they
        // were placed.
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.6f});
        enemies.push_back(box);
    }
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(Layers::NameToLayer("Wall"));
    wall->transform().SetPosition({0.0f, 3.6f, 0.0f});
    wall->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    wall->AddComponent<BoxCollider2D>()->SetSize({6.0f, 0.4f});
    hw.StepSeconds(1.5f);  // the nearest is locked
    TargetLock& lock = *p->playerMovement->GetTargetLock();
    for (auto _ : state) {
        // The step and the stay callbacks are called by hand, which keeps the physics engine's own
        // cost out of the figure.
        lock.FixedUpdate();
        for (Collider2D* c : enemies) lock.OnTriggerStay2D(*c);
        benchmark::DoNotOptimize(lock.target.Get());
    }
    // A 0 here tells the reader that the loop ran without a locked target.
    state.counters["locked"] = lock.target ? 1 : 0;
}
BENCHMARK(LockPhysicsStep30Enemies)->Unit(benchmark::kMicrosecond);

// Re-sorting 2,000 sprites by their height on screen.
void Resort2000DynamicLayerRenderers(benchmark::State& state) {
    HeadlessWorld hw;
    std::vector<DynamicLayerRenderer*> sorters;
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        // Forty rows of fifty: i = 123 gives x = 23 and y = 2 * 0.37 = 0.74. The fifty sprites of
        // a row share one height.
        go->transform().SetPosition({static_cast<float>(i % 50), static_cast<float>(i / 50) * 0.37f, 0.0f});
        go->AddComponent<SpriteRenderer>();
        auto* d = go->AddComponent<DynamicLayerRenderer>();
        d->renderer = go->GetComponent<SpriteRenderer>();
        sorters.push_back(d);
    }
    hw.Step(1);
    for (auto _ : state) {
        for (DynamicLayerRenderer* d : sorters) d->UpdateOrder();
        // Makes the compiler treat the written orders as read, so it cannot drop the stores of
        // repeated passes over unmoved sprites.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Resort2000DynamicLayerRenderers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
