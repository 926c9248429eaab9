// The catalogue lookup, a melee strike on a crowd, and a frame with a volley in flight, on the shipped data.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "items/FacingLink.h"
#include "items/FlyingObject.h"
#include "items/Item.h"
#include "items/ItemsDatabase.h"
#include "items/MeleeWeapon.h"
#include "stats/CharacterStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

namespace {

// Times three jobs on a headless world with the real assets loaded: looking up catalogue items by
// ID, one sword swing over ten targets, and frames with 200 projectiles in flight. Every case
// builds its world before anything else, since the objects it creates live there. Dummy and
// Adventurer give the sword targets that add up their damage and a player reachable through the
// two locators. Clearing flashes and relaunching projectiles happen outside the timed stretches.
engine::HeadlessWorld::Options Shipped() {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    return o;
}

// A training dummy: takes every hit, never dies.
class Dummy : public CharacterStat, public IDamaged {
  public:
    bool TakeDamage(float phy, float mag) override { return TakeDamage(phy, mag, false); }
    // Counts the physical part alone and leaves health untouched, so a dummy stands through any
    // number of swings.
    bool TakeDamage(float phy, float, bool) override {
        taken += phy;
        return true;
    }
    using CharacterStat::TakeDamage;
    float taken = 0;
};

// The adventurer at the origin facing right, as the player folder would register it.
struct Adventurer : PlayerLocator, FacingLink {
    Adventurer() {
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->tag = "Player";
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        stats = go->AddComponent<PlayerStat>();
        for (CharacterAttribute* a : std::initializer_list<CharacterAttribute*>{
                 &stats->Strength, &stats->Agility, &stats->Intelligence})
            a->ModifyAttribute(StatModifier(10, StatModifierType::Flat));
        stats->SetUpPlayerInfo();
        // Set after SetUpPlayerInfo, so these two base values hold whatever that call writes.
        stats->physicalDamage.baseValue = 20;
        stats->attackRange.baseValue = 1.5f;
        PlayerLocator::Register(this);
        FacingLink::Register(this);
    }
    // The benchmark function can run several times, each with a new Adventurer on the stack;
    // without this the locators would keep pointing at a dead one.
    ~Adventurer() {
        PlayerLocator::Unregister(this);
        FacingLink::Unregister(this);
    }
    PlayerStat* Player() override { return stats; }
    engine::Vec2 GetDirection() override { return {1.0f, 0.0f}; }
    engine::Vec2 GetPlayerColliderCenter() override { return {}; }
    PlayerStat* stats = nullptr;
};

void GetItemByID(benchmark::State& state) {
    engine::HeadlessWorld w(Shipped());
    w.Boot();
    const ItemsDatabase* db = ItemsDatabase::Instance.Get();
    std::vector<int> ids;
    for (const Item* item : db->allItems) ids.push_back(item->ID);
    size_t i = 0;
    for (auto _ : state) {
        const Item* found = db->GetItemByID(ids[i]);
        benchmark::DoNotOptimize(found);
        // Wraps by comparison, keeping a division out of the timed loop: with 3 items the index
        // runs 0, 1, 2, 0.
        i = i + 1 == ids.size() ? 0 : i + 1;
    }
    state.SetLabel(std::to_string(ids.size()) + " items");
}
BENCHMARK(GetItemByID);

// One swing of a sword with a hit flash and knock-back over ten dummies with bodies; the flashes are cleared
// between swings, untimed.
void MeleeStrikeTenDummies(benchmark::State& state) {
    engine::HeadlessWorld w(Shipped());
    Adventurer adventurer;
    MeleeWeapon sword;
    sword.itemName = "Bench Blade";
    sword.requiredStamina = 0;
    sword.HitEffect = engine::TemplateLibrary::Get("fx/SlashHit");
    const int enemy = engine::Layers::NameToLayer("Enemy");
    std::vector<Dummy*> dummies;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Dummy");
        go->SetLayer(enemy);
        // Two rows of five within the attack range of 1.5: i = 7 gives x = 0.4 + 0.1 * 2 = 0.6
        // and, as i / 5 is the whole number 1, y = 0.2 * 0.5 = 0.1.
        go->transform().SetPosition(
            engine::Vec3{0.4f + 0.1f * static_cast<float>(i % 5), 0.2f * (i / 5 - 0.5f), 0});
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        dummies.push_back(go->AddComponent<Dummy>());
    }
    w.Step();
    for (auto _ : state) {
        sword.Attack(20, 0);
        state.PauseTiming();
        // Find returns one flash per call, so the loop ends when none is left. Removal must be
        // immediate: a flash that waited for the end of the frame would be found again for ever.
        while (engine::GameObject* flash = engine::GameObject::Find("SlashHit(Clone)"))
            engine::DestroyImmediate(flash);
        state.ResumeTiming();
    }
    // A swing that misses is cheap and would give a flattering figure, so the run is marked as
    // failed.
    if (dummies[0]->taken <= 0) state.SkipWithError("the strike hit nothing");
}
BENCHMARK(MeleeStrikeTenDummies);

// A frame (updates, physics, triggers, animation) with 200 arrows and spells in flight over open ground.
void FrameTwoHundredProjectiles(benchmark::State& state) {
    engine::HeadlessWorld w(Shipped());
    const engine::Template* kinds[] = {engine::TemplateLibrary::Get("projectiles/Arrow"),
                                       engine::TemplateLibrary::Get("projectiles/FireSpell")};
    auto volley = [&] {
        // Leftovers go first, so that the count starts again at 200 instead of growing with each
        // volley.
        for (auto* f : engine::World::Current()->FindObjectsOfType<FlyingObject>())
            engine::DestroyImmediate(&f->gameObject());
        // Twenty columns by ten rows, one unit apart, all flying right: i = 47 starts at (7, 2).
        // Even i are arrows and odd i fire spells, so the kinds alternate by column.
        for (int i = 0; i < 200; ++i)
            FlyingObject::Launch(kinds[i % 2],
                                 engine::Vec2{static_cast<float>(i % 20), static_cast<float>(i / 20)}, 5, 0,
                                 engine::Vec2{1.0f, 0.0f}, false, 0, nullptr, true);
        w.Step();
    };
    volley();
    int frames = 0;
    for (auto _ : state) {
        w.Step();
        if (++frames == 120) {  // two seconds: a fresh volley before any leaves its five-second life
            state.PauseTiming();
            volley();
            frames = 0;
            state.ResumeTiming();
        }
    }
    // Counted at the end, so the label shows how many were still flying.
    state.SetLabel(std::to_string(engine::World::Current()->FindObjectsOfType<FlyingObject>().size()) +
                   " projectiles");
}
BENCHMARK(FrameTwoHundredProjectiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
