/*
 * Feeds faulty room maps, level pools and spawners to the loaders and level checks, and expects an
 * error that says where the fault lies. The helpers each build one sound thing, let the case spoil
 * a single part of it and return the resulting LoadError. An empty message means the input was
 * accepted. A table of cases then runs through these helpers in one shared world, comparing file,
 * path and wording.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "dungeon/EnemyList.h"
#include "dungeon/EnemySpawner.h"
#include "dungeon/LevelCheck.h"
#include "dungeon/RoomGraph.h"
#include "dungeon/SpawnLogic.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/RoomBuilder.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

// Parsed afresh at each call, so a case can change its copy of the legend without touching the
// others.
nlohmann::json GameLegend() {
    engine::LoadError error;
    return *engine::JsonDocument::Load(*engine::Resources::FindFile(engine::RoomBuilder::kLegendFile), error);
}

// A sound fighting room of the game's legend: 14 x 9, doors on three sides, one spawn point.
std::vector<std::string> Fighting() {
    return {"######DD######",  //
            "##t###DD######",  //
            "#............#",  //
            "#............#",  //
            "D.....e......D",  //
            "D............D",  //
            "#............#",  //
            "#............#",  //
            "##############"};
}

// Builds one room from a map, with optional room data and legend, and returns the error. The map
// is written into the room last, so it replaces a "map" already there.
engine::LoadError BuildMap(std::vector<std::string> map, nlohmann::json room = nlohmann::json::object(),
                           nlohmann::json legend = GameLegend()) {
    room["map"] = map;
    // Adds a plain Normal room unless the case brings its own components, as the boss cases do.
    if (!room.contains("components")) room["components"] = {{"PhysicalRoom", {{"id", 1}, {"roomType", "Normal"}}}};
    engine::LoadError error;
    auto doc = engine::RoomBuilder::Build(legend, "legend.json", room, "Bad.json", "DB1", error);
    // A finished room counts as accepted, so whatever is left in the error is cleared and callers
    // can go by the message alone.
    if (doc) error = {};
    return error;
}

SpawnLogic::Pool Rooms(std::vector<std::string> names) {
    SpawnLogic::Pool out;
    // Names are relative to the first level's folder: "Hub1" becomes "rooms/DB1/Hub1".
    for (auto& n : names) out.push_back(engine::TemplateLibrary::Get("rooms/DB1/" + n));
    return out;
}

// The first level's pools, changed by `edit`, checked as the level wakes.
engine::LoadError Pools(const std::function<void(SpawnLogic&)>& edit) {
    engine::GameObject* g = engine::GameObject::Create("Dungeon");
    auto* logic = g->AddComponent<SpawnLogic>();
    logic->PossibleStartRooms = Rooms({"Start1"});
    logic->PossibleNormalRooms = Rooms({"Normal1", "Normal2", "Normal3", "Normal4"});
    logic->PossibleHubRooms = Rooms({"Hub1", "Hub2"});
    logic->PossibleRewardRooms = Rooms({"Reward1"});
    logic->PossibleShopRooms = Rooms({"Shop1"});
    logic->PossibleEventRooms = Rooms({"Event1", "Event2"});
    logic->PossibleBossRooms = Rooms({"Boss1"});
    // The edit comes after the sound pools are filled, so entries it appends get the next index: a
    // third hub room is reported as PossibleHubRooms[2].
    edit(*logic);
    engine::LoadError error;
    LevelCheck::Pools(*logic, RoomGraph::EventNumbers(), error);
    // Destroyed at once and not at the end of a frame, since the cases share a world and no frame
    // is stepped between them.
    engine::DestroyImmediate(g);
    return error;
}

// A spawner of the given fields above the first level's enemy list, edited by `edit`.
engine::LoadError Spawner(nlohmann::json fields, const std::function<void(EnemyList&)>& edit = {}) {
    nlohmann::json doc = {{"name", "Spawner"},
                          {"components", {{{"type", "EnemySpawner"}, {"fields", fields}}}},
                          {"children", {{{"name", "Enemies"}, {"template", "dungeon/EnemiesDB1"}}}}};
    engine::LoadError error;
    // Counts over all calls, so each spawner gets a template name of its own: test/Spawner0,
    // test/Spawner1 and so on.
    static int n = 0;
    const engine::Template* t = engine::TemplateLibrary::Add("test/Spawner" + std::to_string(n++), doc, error);
    if (!t) return error;
    engine::GameObject* g = engine::ObjectBuilder::Build(*t, {}, error);
    if (!g) return error;
    // Works on the built object, not the template, so a case can empty a tier that the template
    // has filled. An empty function is skipped.
    if (edit) edit(*g->GetComponentInChildren<EnemyList>());
    LevelCheck::Spawner(*g->GetComponent<EnemySpawner>(), error);
    engine::DestroyImmediate(g);
    return error;
}

}  // namespace

// Each fault of a room map or of a level's data is a load error naming the file and the cell or path.
TEST(BadInput, EachFaultIsALoadErrorNamingWhere) {
    engine::HeadlessWorld hw(WithAssets());
    // The unspoilt map must pass first. Otherwise the cases below might be refused for some reason
    // other than their own fault.
    ASSERT_TRUE(BuildMap(Fighting()).message.empty()) << BuildMap(Fighting()).ToString();

    // Changes one cell in a copy of the map. Rows and columns count from 0 here and in the error's
    // path, but from 1 in its message: cell 3, 3 is reported at map[3] as row 4, column 4.
    auto with = [](std::vector<std::string> map, int row, int col, char sign) {
        map[row][col] = sign;
        return map;
    };
    // A room 36 cells wide with the same walls and door pairs as Fighting. The spawn point at
    // index 2 of row 4 is the cell the message calls column 3.
    std::vector<std::string> wide(9, "");
    for (int r = 0; r < 9; ++r) wide[r] = r == 0 || r == 1 || r == 8 ? std::string(36, '#') : "#" + std::string(34, '.') + "#";
    wide[0][17] = wide[0][18] = wide[1][17] = wide[1][18] = 'D';
    wide[4][0] = wide[5][0] = wide[4][35] = wide[5][35] = 'D';
    wide[4][2] = 'e';
    // The map for this case is the sound one; the smaller margin in the legend is what brings the
    // entry trigger too close to a door.
    nlohmann::json tight = GameLegend();
    tight["fight"]["margin"] = 0.5;
    // Fighting has one spawn point. As a boss room it fails once a second is added at row 6, and
    // again when its own is overwritten with a floor sign.
    const nlohmann::json boss = {{"components", {{"PhysicalRoom", {{"id", 2}, {"roomType", "Boss"}}}}}};
    // Gives the room a sign of its own, Q, which puts a crate in the Door layer, where a room may
    // have one box.
    const nlohmann::json twoBoxes = {{"signs", {{"Q", {{"floor", true}, {"template", "dungeon/Crate"}, {"layer", "Door"}}}}}};

    // An empty file skips the file check. Path and words need only occur somewhere in the error,
    // so the rest of its wording can change freely.
    struct Case {
        const char* what;
        std::function<engine::LoadError()> run;
        std::string file, path, words;
    };
    // Each case is a function, so nothing is built until the loop reaches it and its trace is in
    // place. In the last case the third tier gets weight 1 because an empty tier is a fault only
    // if it can be drawn.
    const std::vector<Case> cases = {
        {"unknown sign", [&] { return BuildMap(with(Fighting(), 3, 3, '?')); }, "Bad.json", "map[3]",
         "row 4, column 4: unknown sign '?'"},
        {"door off the outer wall", [&] { return BuildMap(with(with(Fighting(), 3, 3, 'D'), 4, 3, 'D')); }, "Bad.json",
         "map[3]", "a door off the outer wall"},
        {"spawn point in the wall's face", [&] { return BuildMap(with(Fighting(), 1, 4, 'e')); }, "Bad.json", "map[1]",
         "row 2, column 5: an enemy spawn point outside the watch box"},
        {"spawn point off the grid", [&] { return BuildMap(wide); }, "Bad.json", "map[4]",
         "column 3: an enemy spawn point off the path grid"},
        {"entry trigger near a door", [&] { return BuildMap(Fighting(), {}, tight); }, "Bad.json", "map[5]",
         "the entry trigger comes within 1.5 of this door"},
        {"boss room with two spawn points", [&] { return BuildMap(with(Fighting(), 6, 9, 'e'), boss); }, "Bad.json",
         "map", "exactly one enemy spawn point, not 2"},
        {"boss room without one", [&] { return BuildMap(with(Fighting(), 4, 6, '.'), boss); }, "Bad.json", "map",
         "not 0"},
        {"a second box in Door", [&] { return BuildMap(with(Fighting(), 6, 3, 'Q'), twoBoxes); }, "Bad.json", "Crate",
         "a room has one box there"},
        {"empty pool", [] { return Pools([](SpawnLogic& l) { l.PossibleShopRooms.clear(); }); }, "",
         "Dungeon/SpawnLogic.PossibleShopRooms", "an empty pool"},
        {"pool template of another kind",
         [] { return Pools([](SpawnLogic& l) { l.PossibleHubRooms.push_back(Rooms({"Normal1"})[0]); }); }, "",
         "Dungeon/SpawnLogic.PossibleHubRooms[2]", "rooms/DB1/Normal1 is a Normal room, not Hub"},
        {"duplicate id",
         [] {
             // Takes the id that Normal1 already has. The pool holds four rooms, so the twin lands
             // at index 4.
             const engine::Template* twin = AddRoom("Twin", {"###", "#.#", "###"}, {{"id", 111}, {"roomType", "Normal"}});
             return Pools([&](SpawnLogic& l) { l.PossibleNormalRooms.push_back(twin); });
         },
         "", "Dungeon/SpawnLogic.PossibleNormalRooms[4]", "id 111 of rooms/T/Twin is also rooms/DB1/Normal1's"},
        {"too few event ids", [] { return Pools([](SpawnLogic& l) { l.PossibleEventRooms = Rooms({"Event1", "Event1"}); }); },
         "", "Dungeon/SpawnLogic.PossibleEventRooms", "1 event rooms of distinct ids for up to 2"},
        {"levelRange below 1", [] { return Spawner({{"levelRange", 0}}); }, "", "levelRange", "must be positive"},
        {"negative weight", [] { return Spawner({{"secondTierSpawnProbability", -1}}); }, "",
         "secondTierSpawnProbability", "must not be negative"},
        {"weights adding up to 0",
         [] { return Spawner({{"firstTierSpawnProbability", 0}, {"secondTierSpawnProbability", 0}}); }, "",
         "Spawner/EnemySpawner.firstTierSpawnProbability", "add up to 0"},
        {"an empty tier that can be drawn",
         [] { return Spawner({{"thirdTierSpawnProbability", 1}}, [](EnemyList& l) { l.thirdTierEnemies.clear(); }); },
         "", "Spawner/Enemies/EnemyList.thirdTierEnemies", "an empty tier that can be drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::LoadError e = c.run();
        // Stops at the first fault that is let through, as there is no error to compare.
        ASSERT_FALSE(e.message.empty()) << "accepted";
        if (!c.file.empty()) {
            EXPECT_EQ(e.file, c.file) << e.ToString();
        }
        EXPECT_NE(e.path.find(c.path), std::string::npos) << e.ToString();
        EXPECT_NE(e.message.find(c.words), std::string::npos) << e.ToString();
    }
}
