// A feint among a crowd, restoring a record's abilities into the trees, and a frame of the quick bar
// cooling down beside a fire shield full of enemies, on the shipped data.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityManager.h"
#include "abilities/AbilitySlot.h"
#include "abilities/AbilitySlotOnScene.h"
#include "abilities/ActiveAbility.h"
#include "abilities/SkillTree.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "player/PlayerOnScene.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

namespace {

// Switches asset loading on, since the feint and the fire shield are later fetched from the asset
// database by name.
engine::HeadlessWorld::Options Shipped() {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    return o;
}

// Places the player template at the origin, where the crowd is centred. Gives null when nothing
// was instantiated or the object has no PlayerOnScene, so callers must test the result before
// using it.
PlayerOnScene* Adventurer() {
    engine::GameObject* go = engine::Instantiate(engine::TemplateLibrary::Get("player/Adventurer"), engine::Vec3{},
                                                 engine::Vec3{});
    return go ? go->GetComponent<PlayerOnScene>() : nullptr;
}

// Builds n bare enemies round the origin, spread evenly by angle and over five distances. The
// pointers belong to components of objects in the current world, so a HeadlessWorld must exist
// first and outlive their use.
std::vector<EnemyStat*> Crowd(int n, float radius) {
    std::vector<EnemyStat*> out;
    const int layer = engine::Layers::NameToLayer("Enemy");
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->tag = "Enemy";
        go->SetLayer(layer);
        // A full turn divided by n: with n = 50, neighbours stand 7.2 degrees apart.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        // The distance cycles through 0.3, 0.44, 0.58, 0.72 and 0.86 of the radius. For radius 1.9
        // that is about 0.57 to 1.63 units, so the whole crowd stays well inside the radius.
        const float r = radius * (0.3f + 0.7f * static_cast<float>(i % 5) / 5.0f);
        go->transform().SetPosition(engine::Vec3{r * std::cos(a), r * std::sin(a), 0});
        // With this mass an impulse changes the velocity very little, so the enemies are hard to
        // push out of place.
        go->AddComponent<engine::Rigidbody2D>()->SetMass(1000.0f);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        auto* stat = go->AddComponent<EnemyStat>();
        stat->MaxHealth(1000.0f);
        stat->CurrentHealth(1000.0f);
        out.push_back(stat);
    }
    return out;
}

void FeintAmongFiftyEnemies(benchmark::State& state) {
    engine::HeadlessWorld w(Shipped());
    if (!Adventurer()) return state.SkipWithError("no adventurer");
    Crowd(50, 1.9f);
    // One step after the crowd is built, so the new objects have been through a frame before the
    // first activation.
    w.Step();
    ActiveAbility* feint = engine::AssetDatabase::Get<ActiveAbility>("abilities/RepulsiveFeint");
    // The world is not stepped between rounds, so the figure is for the Activate call alone.
    for (auto _ : state) feint->Activate();
    state.SetLabel("50 enemies within 2 units");
}
BENCHMARK(FeintAmongFiftyEnemies)->Unit(benchmark::kMicrosecond);

// Fifteen learned abilities, each restored in each of the three trees (the nodes reset between rounds,
// untimed).
void RestoreFifteenAbilities(benchmark::State& state) {
    engine::HeadlessWorld w(Shipped());
    Adventurer();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::Instantiate(engine::TemplateLibrary::Get("interface/SkillWindow"), &canvas->transform());
    // The window gets 0.4 game seconds to run before the manager and its trees are read.
    w.StepSeconds(0.4f);
    AbilityManager* manager = AbilityManager::Instance.Get();
    std::vector<Ability*> learned;
    for (SkillTree* tree : manager->SkillTrees())
        for (auto* node : tree->Nodes()) learned.push_back(node->Ability());
    // Keeps the first fifteen in tree order, so the first tree's nodes are taken before those of
    // the next.
    learned.resize(15);
    manager->CreateAbilityList();
    // The learned set is filled once, outside the loop, so every round restores the same
    // abilities.
    for (Ability* a : learned) manager->AddSavedAbility(a);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this reset, later rounds would run on nodes that the round before had already
        // restored.
        for (SkillTree* tree : manager->SkillTrees()) tree->ResetNodes();
        state.ResumeTiming();
        manager->RestoreTrees();
    }
    state.SetLabel("15 abilities, 3 trees");
}
BENCHMARK(RestoreFifteenAbilities)->Unit(benchmark::kMicrosecond);

// What the bar and the shield do each frame, physics aside: three buttons counting their cooldowns down
// (the shield acts only when an enemy enters or leaves, so 40 enemies standing in it cost nothing).
void FrameThreeCoolingButtonsAndAShield(benchmark::State& state) {
    engine::HeadlessWorld w(Shipped());
    // A missing adventurer does not stop this benchmark; the label reports it instead.
    PlayerOnScene* player = Adventurer();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::Instantiate(engine::TemplateLibrary::Get("interface/AbilityBar"), &canvas->transform());
    Crowd(40, 1.0f);
    w.Step();
    engine::AssetDatabase::Get<ActiveAbility>("abilities/FireShield")->Activate();
    // Two frames pass after the activation, before the enemies' effects are counted.
    w.Step(2);
    std::vector<AbilitySlotOnScene*> buttons = AbilitySlotOnScene::All();
    int touched = 0;
    for (EnemyStat* e : engine::World::Current()->FindObjectsOfType<EnemyStat>())
        touched += e->EffectController.Effects().empty() ? 0 : 1;
    for (auto _ : state) {
        for (AbilitySlotOnScene* b : buttons) {
            // A button that is ready gets a very long cooldown first, so the Update below is
            // measured on a cooling button.
            if (b->CooldownLeft() <= 0.0f) b->WakeCooldown(1e9f);
            // Called directly rather than through a world step, which keeps physics and the rest
            // of the scene out of the time.
            b->Update();
        }
    }
    state.SetLabel(std::to_string(buttons.size()) + " buttons, shield burning " + std::to_string(touched) +
                   " enemies" + (player ? "" : " (no adventurer)"));
}
BENCHMARK(FrameThreeCoolingButtonsAndAShield)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
