/*
 * Builds levels from the real room templates and checks how the rooms fit together. Two tests run
 * SpawnLogic directly through Pools and Level with a fixed random seed, one loads the actual level
 * scenes, and the last joins pairs of rooms by hand through SpawnRoom. Placed rooms outlive their
 * placer, so a test that reuses one world must destroy them before it builds the next level or
 * pair.
 */
#include <gtest/gtest.h>

#include "RoomFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/Door.h"
#include "dungeon/PhysicalRoom.h"
#include "dungeon/RoomGraph.h"
#include "dungeon/SpawnLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

// The values are copied out of a room so that two levels can be compared after their rooms are
// destroyed. The defaulted comparison is exact, floats included, since the same seed should give
// identical positions.
struct Placed {
    std::string name;
    RoomType type;
    float x, y;
    bool operator==(const Placed&) const = default;
};

// The name serves both as the scene to load and as the folder of the theme's rooms.
struct Theme {
    const char* name;
    int roomNum;
};
// The levels as their scenes set them.
constexpr Theme kThemes[] = {{"DB1", 8}, {"DB2", 10}, {"DB3", 12}};

// Every room map of the theme, by the kind its PhysicalRoom names.
std::map<RoomType, SpawnLogic::Pool> Pools(const std::string& theme) {
    std::map<RoomType, SpawnLogic::Pool> out;
    for (const auto& root : engine::Resources::Roots()) {
        const auto dir = root / "rooms" / theme;
        // A root without rooms for this theme is passed over.
        if (!std::filesystem::is_directory(dir)) continue;
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(dir)) names.push_back(f.path().stem().string());
        // The order of a directory listing is unspecified, and the order within a pool can decide
        // which room a draw picks. Sorting keeps a seed's level from depending on the file system.
        std::sort(names.begin(), names.end());
        for (const auto& n : names) {
            engine::LoadError error;
            const engine::Template* t = engine::TemplateLibrary::Load("rooms/" + theme + "/" + n, error);
            EXPECT_NE(t, nullptr) << error.ToString();
            // A template that fails to load is reported above and left out, so the remaining ones
            // are still tested.
            if (t) out[SpawnLogic::TemplateType(t)].push_back(t);
        }
    }
    return out;
}

// One level of the theme from `seed`, its rooms left standing for the checks.
std::vector<PhysicalRoom*> Level(const std::string& theme, int roomNum, uint64_t seed, int& records) {
    auto p = Pools(theme);
    // The seeded source replaces the global one before anything is generated, and the old one is
    // kept to be put back at the end, so later code doesn't go on drawing from this seed.
    auto old = engine::Random::SetSource(std::make_unique<engine::SeededRandom>(seed));
    engine::GameObject* g = engine::GameObject::Create("Dungeon");
    g->AddComponent<RoomGraph>()->RoomNum = roomNum;
    auto* logic = g->AddComponent<SpawnLogic>();
    // A theme without rooms of some kind gives an empty pool here, because the map's index
    // operator creates the missing entry.
    logic->PossibleStartRooms = p[RoomType::Start];
    logic->PossibleNormalRooms = p[RoomType::Normal];
    logic->PossibleHubRooms = p[RoomType::Hub];
    logic->PossibleRewardRooms = p[RoomType::Reward];
    logic->PossibleShopRooms = p[RoomType::Shop];
    logic->PossibleEventRooms = p[RoomType::Event];
    logic->PossibleBossRooms = p[RoomType::Boss];
    logic->roomGraph = g->GetComponent<RoomGraph>();
    logic->Generate();
    // Count and list are taken before the placer is destroyed below, as both come from its
    // component. The rooms themselves stay, and the caller has to destroy them.
    records = logic->recordCount();
    std::vector<PhysicalRoom*> rooms = logic->placed();
    engine::DestroyImmediate(g);
    engine::Random::SetSource(std::move(old));
    return rooms;
}

// Compares in the plane and ignores z; the tolerance absorbs rounding from adding up door offsets.
bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

}  // namespace

TEST(LevelPlacement, EverySeedOfEveryThemePlacesEveryRecordWithoutOverlap) {
    // One world serves all 600 levels (3 themes with 200 seeds each), which saves loading but
    // makes the cleanup at the end of each round necessary.
    engine::HeadlessWorld hw(WithAssets());
    for (const Theme& theme : kThemes)
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        int records = 0;
        std::vector<PhysicalRoom*> rooms = Level(theme.name, theme.roomNum, seed, records);
        SCOPED_TRACE(std::string(theme.name) + " seed " + std::to_string(seed));
        // Fewer rooms than records would mean that some planned room found no place.
        EXPECT_EQ(static_cast<int>(rooms.size()), records);
        int shops = 0, bosses = 0, passages = 0;
        for (size_t i = 0; i < rooms.size(); ++i) {
            PhysicalRoom* r = rooms[i];
            shops += r->roomType == RoomType::Shop;
            bosses += r->roomType == RoomType::Boss;
            for (Door* d : r->doors) passages += d->_state == Door::State::door;
            const engine::Bounds a = r->boxCollider->bounds();
            for (size_t j = i + 1; j < rooms.size(); ++j) {
                const engine::Bounds b = rooms[j]->boxCollider->bounds();
                // The comparisons are strict, so rooms that merely share an edge don't count as
                // overlapping: with one ending at x = 10 and the next starting there, 10 < 10 is
                // false.
                const bool overlap = a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
                EXPECT_FALSE(overlap) << i << " and " << j;
            }
            // The first room placed is the root of the level and has no parent or entry door.
            if (i == 0) continue;
            // The door it came in by lies where a passage of its parent leads.
            PhysicalRoom* parent = r->GetPreviousRoom();
            ASSERT_NE(parent, nullptr);
            ASSERT_NE(r->PrevDoor(), nullptr);
            bool joined = false;
            // One door has to meet all three conditions: it is a passage, its spawn point lies on
            // the child's entry door, and it faces the opposite way. Spreading them over different
            // doors would let a bad join pass.
            for (Door* d : parent->doors)
                joined = joined || (d->_state == Door::State::door &&
                                    Near(d->GetSpawnPosition(), r->PrevDoor()->transform().position()) &&
                                    Door::Opposite(d->direction) == r->PrevDoor()->direction);
            EXPECT_TRUE(joined) << i;
        }
        EXPECT_EQ(shops, 1);
        EXPECT_EQ(bosses, 1);
        // The rooms form a tree, so n rooms have n - 1 joins, and each join opens one door on
        // either side: 12 rooms give 22 passages.
        EXPECT_EQ(passages, 2 * (static_cast<int>(rooms.size()) - 1));
        // Without this the next seed's rooms would be laid out among the ones still standing.
        for (PhysicalRoom* r : rooms) engine::DestroyImmediate(&r->gameObject());
    }
}

TEST(LevelPlacement, OneSeedGivesOneLevel) {
    engine::HeadlessWorld hw(WithAssets());
    auto describe = [](uint64_t seed) {
        int records = 0;
        std::vector<Placed> out;
        for (PhysicalRoom* r : Level("DB2", 10, seed, records)) {
            // Read before the room is destroyed on the line after next, since the pointer is
            // invalid from then on.
            const engine::Vec3 p = r->transform().position();
            out.push_back({r->gameObject().name, r->roomType, p.x, p.y});
            engine::DestroyImmediate(&r->gameObject());
        }
        return out;
    };
    const auto first = describe(7);
    EXPECT_EQ(describe(7), first);
    // A different seed has to change the level; otherwise the equality above would also hold for a
    // placer that ignored its seed.
    EXPECT_NE(describe(8), first);
}

TEST(LevelPlacement, EachLevelsSceneStandsItsRoomsAndOnlyTheStartIsAwake) {
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        engine::HeadlessWorld hw(WithAssets());
        ASSERT_TRUE(hw.LoadScene(theme.name)) << (hw.lastError() ? hw.lastError()->ToString() : "");
        std::vector<PhysicalRoom*> rooms;
        int records = 0;
        // Subscribing after the load is early enough, because the placement is announced during
        // the steps that follow.
        auto token = SpawnLogic::levelPlaced().Add([&](const SpawnLogic& logic) {
            rooms = logic.placed();
            records = logic.recordCount();
        });
        hw.Step(2);
        SpawnLogic::levelPlaced().Remove(token);
        EXPECT_EQ(hw.loadErrorCount(), 0);
        EXPECT_EQ(engine::GameObject::Find("Dungeon")->GetComponent<SpawnLogic>(), nullptr) << "the placer is gone";
        // RoomNum records before the shop and the boss, one more when a reward ends the run.
        EXPECT_GE(records, theme.roomNum + 2);
        EXPECT_EQ(static_cast<int>(rooms.size()), records);
        // Awake: the start room and the rooms joined to it.
        for (PhysicalRoom* r : rooms) {
            const bool joinedToStart = r->roomType == RoomType::Start ||
                                       (r->GetPreviousRoom() && r->GetPreviousRoom()->roomType == RoomType::Start);
            EXPECT_EQ(r->gameObject().activeSelf(), joinedToStart) << r->gameObject().name;
        }
    }
}

// Every room against every door of every room of its theme: where the door asks for the opposite side,
// the joined pair keeps its clearance and the two doors meet on the spawn point.
TEST(LevelPlacement, EveryPairOfAThemesRoomsJoinsAtEveryDoor) {
    engine::HeadlessWorld hw(WithAssets());
    for (const Theme& theme : kThemes) {
        std::vector<const engine::Template*> all;
        for (auto& [kind, pool] : Pools(theme.name)) all.insert(all.end(), pool.begin(), pool.end());
        // Guards against a missing or half-empty room folder, with which the loops below would
        // pass after checking next to nothing.
        ASSERT_GE(all.size(), 12u) << theme.name;
        engine::GameObject* g = engine::GameObject::Create("Placer");
        auto* logic = g->AddComponent<SpawnLogic>();
        int pairs = 0;
        for (const engine::Template* parentT : all) {
            engine::GameObject* po = engine::Instantiate(parentT, engine::Vec3{}, engine::Vec3{});
            auto* parent = po->GetComponent<PhysicalRoom>();
            for (size_t di = 0; di < parent->doors.size(); ++di) {
                Door* door = parent->doors[di];
                for (const engine::Template* childT : all) {
                    bool facing = false;
                    // Returns null when the room is refused. Whether that was right is judged
                    // afterwards by the probe.
                    PhysicalRoom* child = logic->SpawnRoom(childT, door->GetSpawnPosition(), door->direction);
                    // A room without a door facing back is refused by the door match, not the overlap test.
                    engine::GameObject* probe = engine::Instantiate(childT, engine::Vec3{1000, 1000, 0}, engine::Vec3{});
                    for (Door* d : probe->GetComponent<PhysicalRoom>()->doors)
                        facing = facing || d->direction == Door::Opposite(door->direction);
                    engine::DestroyImmediate(probe);
                    SCOPED_TRACE(parentT->name() + " door " + std::to_string(di) + " + " + childT->name());
                    // Works in both directions: a room with a door facing back must fit, and one
                    // without must be refused.
                    EXPECT_EQ(child != nullptr, facing);
                    if (!child) continue;
                    ++pairs;
                    EXPECT_TRUE(Near(child->PrevDoor()->transform().position(), door->GetSpawnPosition()));
                    // The mirror of the check above: each door's spawn point has to fall on the
                    // other door, so the join is the same seen from either room.
                    EXPECT_TRUE(Near(child->PrevDoor()->GetSpawnPosition(), door->transform().position()));
                    // Clears the place at this door for the next candidate, which would otherwise
                    // meet the last one there.
                    engine::DestroyImmediate(&child->gameObject());
                }
            }
            engine::DestroyImmediate(po);
        }
        // Makes sure that plenty of joins were really tried, since refused pairs skip the position
        // checks.
        EXPECT_GT(pairs, 500) << theme.name;
        engine::DestroyImmediate(g);
    }
}
