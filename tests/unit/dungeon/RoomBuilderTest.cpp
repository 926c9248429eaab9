/*
 * Checks how text maps become playable rooms. A legend and a room's JSON go into
 * RoomBuilder::Build, the resulting document into the template library, and the instantiated room
 * is then inspected for its doors, walls and other parts; faults come back through a LoadError.
 * The first three tests use the small test legend with maps written in place, so their expected
 * numbers can be worked out from the map. The last three load the shipped assets, so editing a
 * room map, the legend or an enemy list can change what they see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomFixture.h"
#include <cmath>

#include "dungeon/Door.h"
#include "dungeon/DoorManager.h"
#include "dungeon/DoorVisual.h"
#include "dungeon/DynamicIcon.h"
#include "dungeon/PhysicalRoom.h"
#include "dungeon/SpawnLogic.h"
#include "dungeon/DoorsController.h"
#include "dungeon/EnemySpawnPoint.h"
#include "dungeon/EnemySpawner.h"
#include "dungeon/PlayerEnterCheck.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include <filesystem>
#include <map>
#include <set>
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/WallGridCollider2D.h"
#include "engine/render/TileLayer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/testing/HeadlessWorld.h"

using engine::Vec3;

namespace {

// Returns the first door on that side, or null when the room has none there, so callers check
// before use.
Door* DoorFacing(PhysicalRoom& room, Door::Direction d) {
    for (Door* door : room.doors)
        if (door->direction == d) return door;
    return nullptr;
}

}  // namespace

TEST(RoomBuilder, MapBecomesRoomWithFloorWallsBoxAndDoors) {
    engine::HeadlessWorld hw;
    const engine::Template* t = AddRoom("Cross", {"###DD###",  //
                                                  "#......#",  //
                                                  "D......D",  //
                                                  "D......D",  //
                                                  "#......#",  //
                                                  "###DD###"},
                                        {{"id", 4}, {"roomType", "Hub"}});
    ASSERT_NE(t, nullptr);
    engine::GameObject* g = engine::Instantiate(t, Vec3{10, 20, 0}, Vec3{});
    ASSERT_NE(g, nullptr);
    auto* room = g->GetComponent<PhysicalRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->id, 4);
    EXPECT_EQ(room->roomType, RoomType::Hub);
    // The map has eight D cells in four runs of two, and each run makes one door.
    ASSERT_EQ(room->doors.size(), 4u);

    ASSERT_TRUE(room->boxCollider);
    EXPECT_EQ(room->boxCollider->gameObject().layer(), engine::Layers::NameToLayer("Door"));
    EXPECT_FLOAT_EQ(room->boxCollider->size().x, 8.0f);
    EXPECT_FLOAT_EQ(room->boxCollider->size().y, 6.0f);

    auto* layout = g->transform().Find("Layout");
    ASSERT_NE(layout, nullptr);
    auto* tiles = layout->gameObject().GetComponent<engine::TileLayer>();
    auto* walls = layout->gameObject().GetComponent<engine::WallGridCollider2D>();
    ASSERT_NE(tiles, nullptr);
    ASSERT_NE(walls, nullptr);
    // The grid's bottom-left corner lies at the room's bottom-left; door cells are the doors' own.
    const Vec3 corner = layout->position();
    // The room is 8 by 6 and centred on (10, 20), so the corner is at 10 - 4 = 6 and 20 - 3 = 17.
    EXPECT_FLOAT_EQ(corner.x, 6.0f);
    EXPECT_FLOAT_EQ(corner.y, 17.0f);
    EXPECT_TRUE(walls->IsSolid(0, 0));
    EXPECT_FALSE(walls->IsSolid(1, 1));
    // The arguments are column, then row, counted from zero: in the end row ###DD### column 3 is a
    // D and column 2 is wall.
    EXPECT_FALSE(walls->IsSolid(3, 5));  // a door cell
    EXPECT_TRUE(walls->IsSolid(2, 5));

    // Each door sits mid-run on the wall line, shows its wall, and its spawn point lies 7 cells out.
    struct Case {
        Door::Direction dir;
        float x, y, sx, sy;
    };
    // A cell is one unit, so the top door's centre is half a cell inside the upper edge: 20 + 3 -
    // 0.5 = 22.5. Its two cells are centred at x 9.5 and 10.5, which gives 10. The spawn point
    // moves straight outward from the door: 22.5 + 7 = 29.5 at the top, 6.5 - 7 = -0.5 on the
    // left.
    for (const Case& c : {Case{Door::Direction::Top, 10.0f, 22.5f, 10.0f, 29.5f},
                          Case{Door::Direction::Bot, 10.0f, 17.5f, 10.0f, 10.5f},
                          Case{Door::Direction::Left, 6.5f, 20.0f, -0.5f, 20.0f},
                          Case{Door::Direction::Right, 13.5f, 20.0f, 20.5f, 20.0f}}) {
        Door* d = DoorFacing(*room, c.dir);
        ASSERT_NE(d, nullptr) << static_cast<int>(c.dir);
        EXPECT_FLOAT_EQ(d->transform().position().x, c.x);
        EXPECT_FLOAT_EQ(d->transform().position().y, c.y);
        EXPECT_FLOAT_EQ(d->GetSpawnPosition().x, c.sx);
        EXPECT_FLOAT_EQ(d->GetSpawnPosition().y, c.sy);
        ASSERT_TRUE(d->wall && d->door);
        // A fresh door has its wall on and its door off; SetState(door) swaps them, so one of the
        // two shows at a time.
        EXPECT_TRUE(d->wall->activeSelf());
        EXPECT_FALSE(d->door->activeSelf());
        d->SetState(Door::State::door);
        EXPECT_FALSE(d->wall->activeSelf());
        EXPECT_TRUE(d->door->activeSelf());
    }
}

TEST(RoomBuilder, FaultsNameTheFileAndCell) {
    engine::HeadlessWorld hw;
    struct Case {
        std::vector<std::string> map;
        std::string theme, path, words;
    };
    // The path counts map rows from 0 while the message counts rows and columns from 1, so map[1]
    // and row 2 are the same row.
    const std::vector<Case> cases = {
        {{"#####", "#.?.#", "#####"}, "T", "map[1]", "row 2, column 3: unknown sign '?'"},
        {{"#####", "#.D.#", "#.D.#", "#####"}, "T", "map[1]", "row 2, column 3: a door off the outer wall"},
        {{"DD###", "#...#", "#####"}, "T", "map[0]", "a door in a corner"},
        {{"##DDD##", "#.....#", "#######"}, "T", "map[0]", "a door 3 cells wide; doors are 2 wide"},
        {{"#####", "#...", "#####"}, "T", "map[1]", "row 2 is 4 cells long"},
        {{"#####", "#...#", "#####"}, "Nowhere", "themes", "no theme 'Nowhere'"},
    };
    for (const Case& c : cases) {
        engine::LoadError error;
        nlohmann::json room = {{"map", c.map}};
        auto doc = engine::RoomBuilder::Build(TestLegend(), "legend.json", room, "Bad.json", c.theme, error);
        EXPECT_FALSE(doc) << c.words;
        // A bad map is blamed on the room file, but an unknown theme on the legend, which is where
        // themes are looked up.
        EXPECT_EQ(error.file, c.theme == "T" ? "Bad.json" : "legend.json") << c.words;
        EXPECT_EQ(error.path, c.path) << c.words;
        EXPECT_NE(error.message.find(c.words), std::string::npos) << error.ToString();
    }
}

TEST(RoomBuilder, SignsPlaceTemplatesWithOverrides) {
    engine::HeadlessWorld hw;
    nlohmann::json legend = TestLegend();
    // The sign x counts as floor, places the named template and sets the copy's PhysicalRoom id to
    // 9, which the last check reads back.
    legend["signs"]["x"] = {{"floor", true},
                            {"template", "rooms/T/Pillar"},
                            {"name", "Pillar"},
                            {"overrides", {{"", {{"PhysicalRoom", {{"id", 9}}}}}}}};
    ASSERT_NE(AddRoom("Pillar", {"###", "#.#", "###"}), nullptr);
    nlohmann::json room = {{"map", {"#####", "#x.x#", "#####"}}};
    engine::LoadError error;
    auto doc = engine::RoomBuilder::Build(legend, "legend.json", room, "Hall.json", "T", error);
    ASSERT_TRUE(doc) << error.ToString();
    const engine::Template* t = engine::TemplateLibrary::Add("rooms/T/Hall", *doc, error);
    ASSERT_NE(t, nullptr) << error.ToString();
    engine::GameObject* g = engine::Instantiate(t, Vec3{}, Vec3{});
    auto* a = g->transform().Find("Pillar");
    // Both copies come from one sign and would share a name, so the second gets the suffix 1 and
    // each can be found.
    auto* b = g->transform().Find("Pillar1");
    ASSERT_TRUE(a && b);
    // The map is 5 cells wide with its middle at 0, so columns 1 and 3 are centred at -2.5 + 1.5 =
    // -1 and -2.5 + 3.5 = 1. The middle one of three rows gives y = 0.
    EXPECT_FLOAT_EQ(a->position().x, -1.0f);
    EXPECT_FLOAT_EQ(b->position().x, 1.0f);
    EXPECT_FLOAT_EQ(a->position().y, 0.0f);
    EXPECT_EQ(a->gameObject().GetComponent<PhysicalRoom>()->id, 9);
}

namespace {

// Whether every door of a map reaches every other over cells a walker can cross: the floor, spawn
// points, traps and barriers (which stand only during a fight); furniture and breakables block.
bool DoorsJoined(const std::vector<std::string>& map, std::string& why) {
    // The width comes from the first row, so the map needs at least one row and rows of equal
    // length. The caller loads the template first, and the builder rejects a row of the wrong
    // length.
    const int h = static_cast<int>(map.size()), w = static_cast<int>(map[0].size());
    const std::string open = ".efg^G";
    std::vector<std::pair<int, int>> starts;  // the cell inside each door cell
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            if (map[r][c] != 'D') continue;
            for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int rr = r + dr, cc = c + dc;
                // The range tests come first because && stops at the first false one, which keeps
                // the index inside the map. D isn't in open, so the next cell of the same door
                // isn't collected.
                if (rr >= 0 && rr < h && cc >= 0 && cc < w && open.find(map[rr][cc]) != std::string::npos)
                    starts.push_back({rr, cc});
            }
        }
    // The comma operator lets one return do both: why is set first, then false is the value
    // returned.
    if (starts.empty()) return why = "no door opens onto the floor", false;
    std::vector<std::string> seen(h, std::string(w, '0'));
    // One start is enough: a step between neighbouring cells works both ways, so all that is
    // joined to this cell is reached from it.
    std::vector<std::pair<int, int>> todo{starts[0]};
    seen[starts[0].first][starts[0].second] = '1';
    while (!todo.empty()) {
        // The pair is copied out, since pop_back would leave a reference to it dangling.
        auto [r, c] = todo.back();
        todo.pop_back();
        for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int rr = r + dr, cc = c + dc;
            if (rr < 0 || rr >= h || cc < 0 || cc >= w || seen[rr][cc] == '1') continue;
            if (open.find(map[rr][cc]) == std::string::npos) continue;
            // Marking a cell when it is pushed, not when it is popped, puts it on the stack at
            // most once, so the loop must end.
            seen[rr][cc] = '1';
            todo.push_back({rr, cc});
        }
    }
    // A start the fill never reached lies in a separate part of the floor. The message names that
    // floor cell, not the door cell, counting from 1.
    for (auto [r, c] : starts)
        if (seen[r][c] != '1') return why = "the door by row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + " is cut off", false;
    return true;
}

}  // namespace

TEST(RoomBuilder, EveryRoomMapOfTheGameLoadsAndEachThemeHasItsKinds) {
    engine::HeadlessWorld hw(WithAssets());
    // At least so many maps of each kind per theme; the events of distinct ids.
    const std::map<RoomType, int> least = {{RoomType::Start, 1}, {RoomType::Normal, 4}, {RoomType::Hub, 2},
                                           {RoomType::Reward, 1}, {RoomType::Shop, 1},   {RoomType::Event, 2},
                                           {RoomType::Boss, 1}};
    int maps = 0;
    for (const char* theme : {"DB1", "DB2", "DB3"}) {
        std::map<RoomType, int> kinds;
        std::set<int> eventIds;
        for (const auto& root : engine::Resources::Roots()) {
            const auto dir = root / "rooms" / theme;
            // A root may lack this theme, and directory_iterator would throw on a missing folder.
            if (!std::filesystem::is_directory(dir)) continue;
            for (const auto& f : std::filesystem::directory_iterator(dir)) {
                const std::string name = std::string("rooms/") + theme + "/" + f.path().stem().string();
                engine::LoadError error;
                const engine::Template* t = engine::TemplateLibrary::Load(name, error);
                ASSERT_NE(t, nullptr) << error.ToString();
                ++maps;
                const RoomType kind = SpawnLogic::TemplateType(t);
                ++kinds[kind];
                if (kind == RoomType::Event) eventIds.insert(SpawnLogic::TemplateId(t));
                engine::LoadError readError;
                // The file is read a second time as plain JSON because DoorsJoined works on the
                // text map, not on the built template.
                const auto doc = engine::JsonDocument::Load(f.path(), readError);
                ASSERT_TRUE(doc) << readError.ToString();
                std::string why;
                EXPECT_TRUE(DoorsJoined((*doc)["map"].get<std::vector<std::string>>(), why)) << name << ": " << why;
                // Doors on three or four sides.
                engine::GameObject* g = engine::Instantiate(t, Vec3{}, Vec3{});
                // A set counts a side once even if it has several doors.
                std::set<Door::Direction> sides;
                for (Door* d : g->GetComponent<PhysicalRoom>()->doors) sides.insert(d->direction);
                EXPECT_GE(sides.size(), 3u) << name;
                // Destroyed at once so that rooms don't pile up at the origin while the rest load.
                engine::DestroyImmediate(g);
            }
        }
        // Indexing kinds creates a zero for a kind that never turned up, so a missing kind fails
        // here with its theme and name.
        for (auto [kind, n] : least) EXPECT_GE(kinds[kind], n) << theme << " " << RoomTypeName(kind);
        // Event maps that share an id count once, so a theme needs two different ids, not just two
        // maps.
        EXPECT_GE(eventIds.size(), 2u) << theme;
    }
    // The minimum per theme is 1 + 4 + 2 + 1 + 1 + 2 + 1 = 12, and three themes make 36.
    EXPECT_GE(maps, 36);
}

TEST(RoomBuilder, GameLegendGivesLeavesAndAWatchBoxFromTheMap) {
    engine::HeadlessWorld hw(WithAssets());
    const engine::Template* t = engine::TemplateLibrary::Get("rooms/DB1/Normal1");  // 16 x 11, top wall 2 thick
    ASSERT_NE(t, nullptr);
    engine::GameObject* g = engine::Instantiate(t, Vec3{}, Vec3{});
    auto* lock = g->GetComponent<DoorManager>();
    ASSERT_NE(lock, nullptr);
    // The box covers the floor inside the walls: 16 - 2 = 14 wide and 11 - 2 - 1 = 8 high. With
    // the thicker wall on top the floor runs from y = -4.5 to 3.5, so its centre is at -0.5.
    EXPECT_FLOAT_EQ(lock->width, 14.0f);
    EXPECT_FLOAT_EQ(lock->height, 8.0f);
    EXPECT_FLOAT_EQ(lock->position.y, -0.5f);
    auto* entry = g->transform().Find("Entry");
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->gameObject().GetComponent<DynamicIcon>(), nullptr);
    EXPECT_FLOAT_EQ(entry->gameObject().GetComponent<engine::BoxCollider2D>()->size().x, 14.0f);
    EXPECT_FLOAT_EQ(entry->position().y, -0.5f);
    auto* room = g->GetComponent<PhysicalRoom>();
    for (Door* d : room->doors) {
        // A door shows its wall until told otherwise, so it is switched first, which turns on the
        // door object, and the leaf is looked up afterwards.
        d->SetState(Door::State::door);
        auto* leaf = d->gameObject().GetComponentInChildren<DoorVisual>();
        ASSERT_NE(leaf, nullptr);
        ASSERT_TRUE(leaf->RoomEnteringTarget);
        // The leaf stands in the doorway; its target lies in the neighbour, past the corridor.
        const Vec3 door = d->transform().position(), at = leaf->transform().position();
        const Vec3 target = leaf->RoomEnteringTarget->transform().position();
        EXPECT_NEAR(at.x, door.x, 1e-4f);
        EXPECT_NEAR(at.y, door.y, 1e-4f);
        // With the target straight ahead of the door one term is 0, so one formula serves all four
        // sides: a left door gives 9 + 0.
        EXPECT_NEAR(std::abs(target.x - door.x) + std::abs(target.y - door.y), 9.0f, 1e-4f);
    }
}

TEST(RoomBuilder, GameLegendGivesTheFightAndTheEntryTheirParts) {
    engine::HeadlessWorld hw(WithAssets());
    engine::GameObject* fight = engine::Instantiate(engine::TemplateLibrary::Get("rooms/DB2/Normal1"), Vec3{}, Vec3{});
    ASSERT_NE(fight, nullptr);
    // The entry trigger holds the map's spawn points and the spawner over the theme's enemies.
    auto* check = fight->GetComponentInChildren<PlayerEnterCheck>(true);
    ASSERT_NE(check, nullptr);
    // The three spawn points come from this room's map, so changing its spawn signs means changing
    // this number too.
    EXPECT_EQ(check->gameObject().GetComponentsInChildren<EnemySpawnPoint>(true).size(), 3u);
    auto* spawner = check->gameObject().GetComponentInChildren<EnemySpawner>(true);
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->_enemyList);
    EXPECT_GE(spawner->_enemyList->firstTierEnemies.size(), 2u);
    EXPECT_EQ(spawner->_enemyList->secondTierEnemies.size(), 2u);
    EXPECT_GE(spawner->_enemyList->thirdTierEnemies.size(), 1u);
    ASSERT_NE(spawner->_enemyList->boss, nullptr);
    EXPECT_EQ(spawner->_enemyList->boss->name(), "enemies/Golem");
    EXPECT_EQ(check->gameObject().layer(), engine::Layers::NameToLayer("Interaction"));
    // The entry area: its map icon and the passages' marks in "MinimapIcon", the torches under its lights.
    auto* icon = fight->GetComponentInChildren<DynamicIcon>(true);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->sprite && icon->_roomLight && icon->LightParent && icon->DoorParent);
    EXPECT_EQ(icon->sprite->gameObject().layer(), engine::Layers::NameToLayer("MinimapIcon"));
    EXPECT_FALSE(icon->LightParent->GetComponentsInChildren<engine::Light2D>(true).empty());
    int marks = 0;
    // The comparison adds 0 or 1 per sprite. The room's own icon is on the same layer and is left
    // out by identity, so the sum can equal the number of doors.
    for (auto* r : icon->DoorParent->GetComponentsInChildren<engine::SpriteRenderer>(true))
        marks += r->gameObject().layer() == engine::Layers::NameToLayer("MinimapIcon") && r != icon->sprite.Get();
    EXPECT_EQ(marks, static_cast<int>(fight->GetComponent<PhysicalRoom>()->doors.size()));
    EXPECT_NE(fight->GetComponent<DoorManager>(), nullptr);

    // A room without spawn signs has neither the trigger nor the lock.
    engine::GameObject* shop = engine::Instantiate(engine::TemplateLibrary::Get("rooms/DB2/Shop1"), Vec3{}, Vec3{});
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetComponentInChildren<PlayerEnterCheck>(true), nullptr);
    EXPECT_EQ(shop->GetComponent<DoorManager>(), nullptr);
    // Barrier rooms lock with the simpler controller over their barriers.
    engine::GameObject* barred = engine::Instantiate(engine::TemplateLibrary::Get("rooms/DB2/Hub2"), Vec3{}, Vec3{});
    auto* bars = barred->GetComponent<DoorsController>();
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->doors.size(), 8u);
    // The size alone would pass with empty references, so each one must also point to an object.
    for (auto& d : bars->doors) EXPECT_TRUE(d.Get());
    EXPECT_EQ(barred->GetComponent<DoorManager>(), nullptr);
}
