// Cost of placing a dungeon level from the real room maps, and of building rooms from their maps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/PhysicalRoom.h"
#include "dungeon/RoomGraph.h"
#include "dungeon/SpawnLogic.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "engine/core/World.h"
#include "engine/scene/RoomBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

// Turns short room names into templates of the DB1 theme: "Hub1" is looked up as "rooms/DB1/Hub1".
SpawnLogic::Pool Pool(std::vector<std::string> names) {
    SpawnLogic::Pool out;
    for (auto& n : names) out.push_back(engine::TemplateLibrary::Get("rooms/DB1/" + n));
    return out;
}

// The rooms' spawners name enemies that carry data assets (their effects).
engine::HeadlessWorld::Options WithAssets() {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    return o;
}

void BM_PlaceLevel30(benchmark::State& state) {
    engine::HeadlessWorld hw(WithAssets());
    // The random source is global, so the old one is kept and put back at the end. Seeding happens
    // once, outside the loop: a run is repeatable, but successive levels continue the same
    // sequence and may differ.
    auto old = engine::Random::SetSource(std::make_unique<engine::SeededRandom>(7));
    size_t rooms = 0;
    for (auto _ : state) {
        engine::GameObject* g = engine::GameObject::Create("Dungeon");
        // The graph's size and the room pools below must all be set before Generate is called.
        g->AddComponent<RoomGraph>()->RoomNum = 30;
        auto* logic = g->AddComponent<SpawnLogic>();
        logic->PossibleStartRooms = Pool({"Start1"});
        logic->PossibleNormalRooms = Pool({"Normal1", "Normal2", "Normal3", "Normal4"});
        logic->PossibleHubRooms = Pool({"Hub1", "Hub2"});
        logic->PossibleRewardRooms = Pool({"Reward1"});
        logic->PossibleShopRooms = Pool({"Shop1"});
        logic->PossibleEventRooms = Pool({"Event1", "Event2"});
        logic->PossibleBossRooms = Pool({"Boss1"});
        // Linked by hand, as the two components are put together here in code. This setup and the
        // pool lookups are inside the measured time.
        logic->roomGraph = g->GetComponent<RoomGraph>();
        logic->Generate();
        state.PauseTiming();
        // Read before the level is torn down; the counter therefore shows the last level placed,
        // not an average.
        rooms = logic->placed().size();
        // Rooms go first, because the list being walked belongs to the logic component, which dies
        // with its object on the next line.
        for (PhysicalRoom* r : logic->placed()) engine::DestroyImmediate(&r->gameObject());
        engine::DestroyImmediate(g);
        hw.Step();  // a level starts in a world that has been stepping, not one full of stale moves
        state.ResumeTiming();
    }
    state.counters["rooms"] = static_cast<double>(rooms);
    engine::Random::SetSource(std::move(old));
}
BENCHMARK(BM_PlaceLevel30)->Unit(benchmark::kMillisecond);

void BM_BuildRoom30x20(benchmark::State& state) {
    engine::HeadlessWorld hw;
    // Twenty rows of thirty cells: a wall at both ends and 28 floor cells between.
    std::vector<std::string> map(20, "#" + std::string(28, '.') + "#");
    // The top wall is two rows thick and the bottom one a single row.
    map[0] = map[1] = map[19] = std::string(30, '#');
    // The top door has to cut through both wall rows, or the second would still block it. Every
    // door is two cells wide, at columns 14 and 15 or rows 9 and 10.
    for (int y : {0, 1}) map[y][14] = map[y][15] = 'D';
    map[19][14] = map[19][15] = 'D';
    map[9][0] = map[10][0] = map[9][29] = map[10][29] = 'D';
    const auto legendPath = engine::Resources::FindFile(engine::RoomBuilder::kLegendFile);
    engine::LoadError error;
    // The legend is read from disk once, outside the loop, so only building and parsing are timed.
    const nlohmann::json legend = *engine::JsonDocument::Load(*legendPath, error);
    // The JSON library reads a list of string-first pairs as an object, while the vector of rows
    // becomes an array.
    const nlohmann::json room = {{"map", map}, {"components", {{"PhysicalRoom", {{"id", 1}}}}}};
    for (auto _ : state) {
        auto doc = engine::RoomBuilder::Build(legend, legendPath->string(), room, "Big.json", "DB1", error);
        // Parse takes the document over by move, so each round has to build a new one.
        auto t = engine::Template::Parse(std::move(*doc), "rooms/DB1/Big", "Big.json", error);
        benchmark::DoNotOptimize(t.get());
    }
}
BENCHMARK(BM_BuildRoom30x20)->Unit(benchmark::kMicrosecond);

void BM_LoadEveryMap(benchmark::State& state) {
    engine::HeadlessWorld hw(WithAssets());
    std::vector<std::string> names;
    for (const auto& root : engine::Resources::Roots()) {
        const auto dir = root / "rooms";
        // A data root without a rooms folder is passed over, since iterating a missing directory
        // would throw.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& theme : std::filesystem::directory_iterator(dir)) {
            if (!theme.is_directory()) continue;
            // The name is rebuilt from the path: rooms/DB1/Normal1.json becomes
            // "rooms/DB1/Normal1". A map present in two roots is listed, and loaded, twice.
            for (const auto& f : std::filesystem::directory_iterator(theme.path()))
                names.push_back("rooms/" + theme.path().filename().string() + "/" + f.path().stem().string());
        }
    }
    for (auto _ : state) {
        for (const auto& n : names) {
            engine::LoadError error;
            std::string file;
            // Unlike the single-room benchmark, this goes by name, so finding each map's source is
            // part of the cost. The file name it reports is handed on to Parse.
            auto doc = engine::RoomBuilder::BuildNamed(n, file, error);
            auto t = engine::Template::Parse(std::move(*doc), n, file, error);
            benchmark::DoNotOptimize(t.get());
        }
    }
    state.counters["maps"] = static_cast<double>(names.size());
}
BENCHMARK(BM_LoadEveryMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
