// The head-up display's costs on the shipped interface: one frame of its components with every group
// shown and the four bars moving, and drawing it at 1920x1080 offscreen.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "interface/Bar.h"
#include "interface/InterfaceManager.h"
#include "interface/Minimap.h"
#include "interface/MinimapFollow.h"
#include "stats/PlayerStat.h"

// Allocations are counted while a measured loop runs.
namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
}  // namespace

// The replacement pair is malloc/free by design; GCC cannot see that new and delete are both ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// The interface with an adventurer, play controls and every group shown.
class Hud {
  public:
    Hud() {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;
        world = std::make_unique<engine::HeadlessWorld>(options);
        world->Boot();
        engine::GameObject* hero = engine::GameObject::Create("Adventurer(Clone)");
        hero->tag = "Player";
        player = hero->AddComponent<PlayerStat>();
        player->Strength.MaxHealth.baseValue = 100;
        player->Agility.MaxStamina.baseValue = 100;
        player->Intelligence.MaxMana.baseValue = 100;
        player->SetUpPlayerInfo();
        player->SetEnabled(false);
        manager = engine::Instantiate(engine::TemplateLibrary::Get("interface/PlayerInterface"))
                      ->GetComponent<InterfaceManager>();
        world->Step(3);
        manager->HideTavernUI();
        manager->ShowTavernUI();  // the tavern's group too
        manager->ShowSkillSlots();
        manager->Bars->SetActive(true);
        world->Step(2);
        for (engine::Component* c : manager->gameObject().GetComponentsInChildren<Bar>(false)) parts.push_back(c);
        if (Minimap::instance && Minimap::instance->mapCamera())
            parts.push_back(Minimap::instance->mapCamera()->GetComponent<MinimapFollow>());
        parts.push_back(manager);
    }
    // Health, mana, stamina and experience change; every part of the display runs its frame.
    void Frame(int i) {
        const float v = static_cast<float>(20 + (i * 7) % 80);
        player->CurrentHealth(v);
        player->OnHealthChanged(v);
        player->CurrentMana(100 - v);
        player->OnManaChanged(100 - v);
        player->CurrentStamina(v / 2);
        player->OnStaminaChanged(v / 2);
        player->XP(i % 200);
        player->OnXPChanged(static_cast<float>(i % 200));
        for (engine::Component* c : parts) c->Update();
        for (engine::Component* c : parts) c->LateUpdate();
    }

    std::unique_ptr<engine::HeadlessWorld> world;
    PlayerStat* player = nullptr;
    InterfaceManager* manager = nullptr;
    std::vector<engine::Component*> parts;
};

void HudFrameEveryGroupFourBarsMoving(benchmark::State& state) {
    Hud hud;
    engine::Time::deltaTime = 1.0f / 60.0f;
    for (int i = 0; i < 200; ++i) hud.Frame(i);  // warm: labels and strings at their sizes
    int i = 0;
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) hud.Frame(i++);
    g_counting = false;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(g_allocations.load()) /
                                                            static_cast<double>(state.iterations()));
    state.counters["parts"] = static_cast<double>(hud.parts.size());
}
BENCHMARK(HudFrameEveryGroupFourBarsMoving)->Unit(benchmark::kMicrosecond);

// The display alone (no world camera): its canvases and the minimap camera's pass into its picture.
void DrawHudOffscreen1920x1080(benchmark::State& state) {
    Hud hud;
    engine::Renderer renderer(std::make_unique<engine::SoftwareBackend>(1920, 1080));
    renderer.RenderFrame();
    for (auto _ : state) {
        renderer.RenderFrame();
        benchmark::ClobberMemory();
    }
    state.counters["drawables"] = renderer.lastStats().drawables;
}
BENCHMARK(DrawHudOffscreen1920x1080)->Unit(benchmark::kMillisecond);

// The same frame with the display hidden: what the frame costs without it (clears, the minimap's pass).
void DrawWithoutTheDisplay1920x1080(benchmark::State& state) {
    Hud hud;
    hud.manager->HideAll();
    engine::Renderer renderer(std::make_unique<engine::SoftwareBackend>(1920, 1080));
    renderer.RenderFrame();
    for (auto _ : state) {
        renderer.RenderFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DrawWithoutTheDisplay1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
