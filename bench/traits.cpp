// A recruit's three traits drawn from the shipped lists, the traits and the point save given to a fresh
// adventurer, and the catalogue lookup by ID.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "stats/PlayerStat.h"
#include "traits/PointsManager.h"
#include "traits/Trait.h"
#include "traits/TraitHolder.h"
#include "traits/TraitsDatabase.h"
#include "traits/TraitsGenerator.h"

namespace {

engine::HeadlessWorld::Options Shipped() {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    return o;
}

// The result is null when the template gives no object or the object lacks the generator
// component.
TraitsGenerator* Book() {
    engine::GameObject* book = engine::Instantiate(engine::TemplateLibrary::Get("traits/RecruitBook"));
    return book ? book->GetComponent<TraitsGenerator>() : nullptr;
}

void DrawRecruitTraits(benchmark::State& state) {
    engine::HeadlessWorld hw(Shipped());
    TraitsGenerator* generator = Book();
    hw.Step();
    // Seeding comes after the frame, so random numbers used during start-up cannot shift the
    // sequence the draws begin from.
    engine::Random::InitState(7);
    int level = 1;
    for (auto _ : state) {
        generator->DrawTraits(level);
        benchmark::DoNotOptimize(generator->OutcomeTraits.data());
        // The level runs 1, 2, 3, 4, 5 and back to 1, since 5 % 5 + 1 is 1.
        level = level % 5 + 1;
    }
    state.SetLabel("levels 1 to 5 in turn");
}
BENCHMARK(DrawRecruitTraits);

// Three traits that touch only the statistics (two modifiers and the dwarven curse), then the recruit's
// point save of Strength 2 and Agility 1; making and removing the adventurer is not timed.
void GiveTraitsAndSavePoints(benchmark::State& state) {
    engine::HeadlessWorld hw(Shipped());
    TraitsDatabase* database =
        engine::Instantiate(engine::TemplateLibrary::Get("traits/TraitsCatalogue"))->GetComponent<TraitsDatabase>();
    TraitsGenerator* generator = Book();
    hw.Step();
    std::vector<Trait*> traits;
    // Names form the outer loop, so the traits keep this order whatever the order of the
    // catalogue. A name with no match adds nothing and leaves the list shorter.
    for (const char* name : {"Tough", "Smoker", "DwarvenCurse"})
        for (Trait* t : database->allTraits)
            if (t->_name == name) traits.push_back(t);
    // The list is set by hand in place of a draw, so every run gives the same traits.
    generator->OutcomeTraits = traits;
    PointsManager* points = engine::GameObject::Create("Page")->AddComponent<PointsManager>();
    points->generator = generator;
    hw.Step();
    // The points are spent once, before the loop; each pass then saves this same choice to a new
    // adventurer.
    points->IncrementStrength();
    points->IncrementStrength();
    points->IncrementAgility();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh adventurer for each pass keeps modifiers from piling up on one set of
        // statistics, which would make later passes differ from the first.
        engine::GameObject* go = engine::GameObject::Create("Recruit");
        PlayerStat* stats = go->AddComponent<PlayerStat>();
        // SaveChanges takes no argument, and the page is linked to the adventurer only through its
        // generator, so this must be set again before each save.
        generator->characterStat = stats;
        state.ResumeTiming();
        TraitHolder& holder = TraitHolder::Of(*stats);
        for (Trait* t : traits) holder.AddTrait(t);
        points->SaveChanges();
        // Reading the value puts the statistic's calculation inside the measured time.
        benchmark::DoNotOptimize(stats->Strength.MaxHealth.Value());
        state.PauseTiming();
        // Removal happens at once, while the clock is stopped, because no frame is stepped inside
        // this loop.
        engine::DestroyImmediate(go);
        state.ResumeTiming();
    }
}
BENCHMARK(GiveTraitsAndSavePoints);

void GetTraitByID(benchmark::State& state) {
    engine::HeadlessWorld hw(Shipped());
    TraitsDatabase* database =
        engine::Instantiate(engine::TemplateLibrary::Get("traits/TraitsCatalogue"))->GetComponent<TraitsDatabase>();
    hw.Step();
    std::vector<int> ids;
    // The IDs come from the catalogue itself, so every lookup asks for a trait that exists.
    for (const Trait* t : database->allTraits) ids.push_back(t->ID);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(database->GetTraitByID(ids[i]));
        // Steps through the IDs in order and wraps by comparison: with 3 IDs the index goes 0, 1,
        // 2, 0.
        i = i + 1 == ids.size() ? 0 : i + 1;
    }
    state.SetLabel(std::to_string(ids.size()) + " traits");
}
BENCHMARK(GetTraitByID);

}  // namespace

BENCHMARK_MAIN();
