#include <gtest/gtest.h>

#include <cmath>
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
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

SpawnLogic::Pool Pool(const std::string& theme, std::vector<std::string> names) {
    SpawnLogic::Pool out;
    for (auto& n : names) out.push_back(engine::TemplateLibrary::Get("rooms/" + theme + "/" + n));
    return out;
}

struct Placed {
    std::string name;
    RoomType type;
    float x, y;
    bool operator==(const Placed&) const = default;
};

// One level of the theme from `seed`, its rooms left standing for the checks.
std::vector<PhysicalRoom*> Level(const std::string& theme, int roomNum, uint64_t seed, int& records) {
    auto old = engine::Random::SetSource(std::make_unique<engine::SeededRandom>(seed));
    engine::GameObject* g = engine::GameObject::Create("Dungeon");
    g->AddComponent<RoomGraph>()->RoomNum = roomNum;
    auto* logic = g->AddComponent<SpawnLogic>();
    logic->PossibleStartRooms = Pool(theme, {"Start1"});
    logic->PossibleNormalRooms = Pool(theme, {"Normal1", "Normal2", "Normal3", "Normal4"});
    logic->PossibleHubRooms = Pool(theme, {"Hub1", "Hub2"});
    logic->PossibleRewardRooms = Pool(theme, {"Reward1"});
    logic->PossibleShopRooms = Pool(theme, {"Shop1"});
    logic->PossibleEventRooms = Pool(theme, {"Event1", "Event2"});
    logic->PossibleBossRooms = Pool(theme, {"Boss1"});
    logic->roomGraph = g->GetComponent<RoomGraph>();
    logic->Generate();
    records = logic->recordCount();
    std::vector<PhysicalRoom*> rooms = logic->placed();
    engine::DestroyImmediate(g);
    engine::Random::SetSource(std::move(old));
    return rooms;
}

bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

}  // namespace

TEST(LevelPlacement, EverySeedPlacesEveryRecordWithoutOverlap) {
    engine::HeadlessWorld hw;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        int records = 0;
        std::vector<PhysicalRoom*> rooms = Level("DB1", 8, seed, records);
        SCOPED_TRACE("seed " + std::to_string(seed));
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
                const bool overlap = a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
                EXPECT_FALSE(overlap) << i << " and " << j;
            }
            if (i == 0) continue;
            // The door it came in by lies where a passage of its parent leads.
            PhysicalRoom* parent = r->GetPreviousRoom();
            ASSERT_NE(parent, nullptr);
            ASSERT_NE(r->PrevDoor(), nullptr);
            bool joined = false;
            for (Door* d : parent->doors)
                joined = joined || (d->_state == Door::State::door &&
                                    Near(d->GetSpawnPosition(), r->PrevDoor()->transform().position()) &&
                                    Door::Opposite(d->direction) == r->PrevDoor()->direction);
            EXPECT_TRUE(joined) << i;
        }
        EXPECT_EQ(shops, 1);
        EXPECT_EQ(bosses, 1);
        EXPECT_EQ(passages, 2 * (static_cast<int>(rooms.size()) - 1));
        for (PhysicalRoom* r : rooms) engine::DestroyImmediate(&r->gameObject());
    }
}

TEST(LevelPlacement, OneSeedGivesOneLevel) {
    engine::HeadlessWorld hw;
    auto describe = [](uint64_t seed) {
        int records = 0;
        std::vector<Placed> out;
        for (PhysicalRoom* r : Level("DB1", 8, seed, records)) {
            const engine::Vec3 p = r->transform().position();
            out.push_back({r->gameObject().name, r->roomType, p.x, p.y});
            engine::DestroyImmediate(&r->gameObject());
        }
        return out;
    };
    const auto first = describe(7);
    EXPECT_EQ(describe(7), first);
    EXPECT_NE(describe(8), first);
}

TEST(LevelPlacement, TheFirstLevelsSceneStandsItsRoomsAndOnlyTheStartIsAwake) {
    engine::HeadlessWorld hw;
    ASSERT_TRUE(hw.LoadScene("DB1")) << (hw.lastError() ? hw.lastError()->ToString() : "");
    std::vector<PhysicalRoom*> rooms;
    auto token = SpawnLogic::levelPlaced().Add([&](const SpawnLogic& logic) { rooms = logic.placed(); });
    hw.Step(2);
    SpawnLogic::levelPlaced().Remove(token);
    EXPECT_EQ(hw.loadErrorCount(), 0);
    EXPECT_EQ(engine::GameObject::Find("Dungeon")->GetComponent<SpawnLogic>(), nullptr) << "the placer is gone";
    ASSERT_GE(rooms.size(), 9u);
    // Awake: the start room and the rooms joined to it.
    for (PhysicalRoom* r : rooms) {
        const bool joinedToStart = r->roomType == RoomType::Start ||
                                   (r->GetPreviousRoom() && r->GetPreviousRoom()->roomType == RoomType::Start);
        EXPECT_EQ(r->gameObject().activeSelf(), joinedToStart) << r->gameObject().name;
    }
}
