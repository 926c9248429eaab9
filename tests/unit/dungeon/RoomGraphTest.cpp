/*
 * Checks the tree of rooms that RoomGraph generates: a path ending in a shop and then a boss, with
 * reward rooms off the path and event rooms added last. Scripted tests feed exact draws through
 * Random's shared source, then compare room types and child indexes; counts of leftover or missing
 * draws reveal a change in how many are made. Seeded tests cover many lengths and repeated calls
 * with rules that hold whatever the draws. Others check how RoomNum is bounded, both on loading
 * and on generating, and how the graph leaves its object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dungeon/RoomGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"

using engine::Random;
using engine::ScriptedRandom;

namespace {

// Installs a scripted source for one test and puts the previous one back.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::vector<double> values) {
        auto source = std::make_unique<ScriptedRandom>();
        for (double v : values) source->Push(v);
        // The raw pointer is kept before ownership moves to Random, and stays good because Random
        // holds the source until the destructor swaps it out.
        _source = source.get();
        _old = Random::SetSource(std::move(source));
    }
    ~ScriptedDraws() { Random::SetSource(std::move(_old)); }
    ScriptedRandom& source() { return *_source; }

  private:
    ScriptedRandom* _source;
    std::unique_ptr<engine::RandomSource> _old;
};

// Two letters are enough to tell the room types apart; each pair is followed by a space, so
// expected strings end in one too.
std::string Types(const RoomGraph& g) {
    std::string s;
    for (const Room& r : g.rooms) s += std::string(RoomTypeName(r._type)).substr(0, 2) + " ";
    return s;
}

std::vector<int> Children(const Room& r) {
    std::vector<int> out;
    for (int k = 0; k < r.count; ++k) out.push_back(r._nextRoom[k]->index);
    return out;
}

}  // namespace

TEST(Room, RefusesAFourthChildAndSaysSo) {
    Room parent(RoomType::Normal), a(RoomType::Normal), b(RoomType::Hub), c(RoomType::Reward),
        d(RoomType::Event);
    parent.index = 7;
    d.index = 12;
    EXPECT_TRUE(parent.AddNextRoom(&a));
    EXPECT_TRUE(parent.AddNextRoom(&b));
    EXPECT_TRUE(parent.AddNextRoom(&c));
    engine::LogCapture log;
    EXPECT_FALSE(parent.AddNextRoom(&d));
    EXPECT_EQ(parent.count, 3);
    EXPECT_EQ(parent._nextRoom[2], &c);
    EXPECT_TRUE(log.Contains("Room 7 already has 3 next rooms; room 12 is not attached"));
    EXPECT_FALSE(parent.AddNextRoom(nullptr));
    EXPECT_EQ(parent.count, 3);
}

TEST(RoomGraph, ShortLevelsAreStartShopBossWithoutDraws) {
    // All three lengths come out as length 1: Start is record 0, Shop is record 1 and Boss
    // follows.
    for (int roomNum : {-5, 0, 1}) {
        SCOPED_TRACE(roomNum);
        ScriptedDraws draws({});
        RoomGraph g;
        g.RoomNum = roomNum;
        g.GenerateGraph();
        ASSERT_EQ(g.rooms.size(), 3u);
        EXPECT_EQ(Types(g), "St Sh Bo ");
        EXPECT_EQ(Children(g.rooms[0]), std::vector<int>{1});
        EXPECT_EQ(Children(g.rooms[1]), std::vector<int>{2});
        EXPECT_EQ(g.rooms[2].count, 0);
        EXPECT_EQ(draws.source().Drawn(), 0);
    }
}

TEST(RoomGraph, SevenRoomsWithTypeDrawsZero) {
    // type x3; reward pass: branch 1 then type; type; then one event draw for i = 2, 3, 4, 6.
    ScriptedDraws draws({0, 0, 0, 1, 0, 0, 0.5, 0.5, 0.5, 0.5});
    RoomGraph g;
    g.RoomNum = 7;
    g.GenerateGraph();
    // Records 0 to 6 are the level proper, with reward 4 and its sibling 5 both hanging from 3.
    // The path goes on through 5 and 6 to shop 7 and boss 8; event 9 is appended last and hangs
    // from reward 4.
    EXPECT_EQ(Types(g), "St No No No Re No No Sh Bo Ev ");
    EXPECT_EQ(Children(g.rooms[0]), std::vector<int>{1});
    EXPECT_EQ(Children(g.rooms[1]), std::vector<int>{2});
    EXPECT_EQ(Children(g.rooms[2]), std::vector<int>{3});
    EXPECT_EQ(Children(g.rooms[3]), (std::vector<int>{4, 5}));
    EXPECT_EQ(Children(g.rooms[4]), std::vector<int>{9});
    EXPECT_EQ(Children(g.rooms[5]), std::vector<int>{6});
    EXPECT_EQ(Children(g.rooms[6]), std::vector<int>{7});
    EXPECT_EQ(Children(g.rooms[7]), std::vector<int>{8});
    EXPECT_EQ(g.rooms[8].count, 0);
    EXPECT_EQ(g.rooms[9].count, 0);
    // Together these two checks pin the exact number of draws. Record 5 takes no event draw
    // because a visit that attaches an event, here at 4, also skips the record after it.
    EXPECT_EQ(draws.source().Remaining(), 0u);
    EXPECT_EQ(draws.source().Overdrawn(), 0);
}

TEST(RoomGraph, TenRoomsWithTypeDrawsOneAndEventDrawsHalf) {
    ScriptedDraws draws({1, 1, 1, 1, 1, 1, 1, 1, 1, 1,         // types 1-3, reward pass, 6-8, reward pass
                         0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});  // i = 2, 3, 4, 6, 7, 8, 9
    RoomGraph g;
    g.RoomNum = 10;
    g.GenerateGraph();
    // Hubs are limited to one more than the rewards placed so far. Every type draw is 1, yet
    // record 1 is a hub and 2 and 3 are not; reward 4 makes room for hub 5, and reward 9 for hub
    // 10.
    EXPECT_EQ(Types(g), "St Hu No No Re Hu No No No Re Hu Sh Bo Ev Ev ");
    EXPECT_EQ(Children(g.rooms[3]), (std::vector<int>{4, 5}));
    EXPECT_EQ(Children(g.rooms[4]), std::vector<int>{13});
    EXPECT_EQ(Children(g.rooms[8]), (std::vector<int>{9, 10}));
    EXPECT_EQ(Children(g.rooms[9]), std::vector<int>{14});
    EXPECT_EQ(Children(g.rooms[10]), std::vector<int>{11});
    EXPECT_EQ(Children(g.rooms[11]), std::vector<int>{12});
    EXPECT_EQ(g.hubCount, 3);
    EXPECT_EQ(g.RewardTotal(), 2);
    EXPECT_EQ(draws.source().Remaining(), 0u);
    EXPECT_EQ(draws.source().Overdrawn(), 0);
}

TEST(RoomGraph, HighEventDrawsFillTheLimitEarlyAndStillDrawForEveryVisit) {
    // At 0.9 record 2 takes event 13 and 3 is skipped, then 4 takes event 14 and 5 is skipped. The
    // limit of two is now reached, but 6 to 9 still use a draw each, which makes six.
    ScriptedDraws draws({1, 1, 1, 1, 1, 1, 1, 1, 1, 1,    //
                         0.9, 0.9, 0.9, 0.9, 0.9, 0.9});  // i = 2, 4, 6, 7, 8, 9
    RoomGraph g;
    g.RoomNum = 10;
    g.GenerateGraph();
    ASSERT_EQ(g.rooms.size(), 15u);
    EXPECT_EQ(Children(g.rooms[2]), (std::vector<int>{3, 13}));
    EXPECT_EQ(Children(g.rooms[4]), std::vector<int>{14});
    EXPECT_EQ(g.rooms[9].count, 0);  // the second reward room stays a dead end
    EXPECT_EQ(g.rooms[13]._type, RoomType::Event);
    EXPECT_EQ(g.rooms[14]._type, RoomType::Event);
    EXPECT_EQ(draws.source().Remaining(), 0u);
    EXPECT_EQ(draws.source().Overdrawn(), 0);
}

TEST(RoomGraph, BranchDrawTwoHangsTheBranchFromTheRecordBefore) {
    // Reward at 4 under 3; branch 5 under 2; the path goes on from 5.
    ScriptedDraws draws({0, 0, 0, 2, 0, 0, 0.1, 0.1, 0.1, 0.1});
    RoomGraph g;
    g.RoomNum = 7;
    g.GenerateGraph();
    EXPECT_EQ(Children(g.rooms[2]), (std::vector<int>{3, 5}));
    EXPECT_EQ(Children(g.rooms[3]), std::vector<int>{4});
    EXPECT_EQ(Children(g.rooms[4]), std::vector<int>{9});  // the dead-end reward gets the event
    EXPECT_EQ(Children(g.rooms[6]), std::vector<int>{7});
}

TEST(RoomGraph, RewardBranchOnTheLastPassEndsOneRecordPastRoomNum) {
    // Record 4 is the last of the five, and its branch still adds record 5, so shop, boss and
    // event land at 6, 7 and 8.
    ScriptedDraws draws({0, 0, 0, 1, 0, 0.5, 0.5, 0.5});
    RoomGraph g;
    g.RoomNum = 5;
    g.GenerateGraph();
    EXPECT_EQ(Types(g), "St No No No Re No Sh Bo Ev ");
    EXPECT_EQ(Children(g.rooms[5]), std::vector<int>{6});  // the shop follows the branch record
    EXPECT_EQ(Children(g.rooms[4]), std::vector<int>{8});
    EXPECT_EQ(draws.source().Overdrawn(), 0);
}

TEST(RoomGraph, SecondGenerationStartsAfresh) {
    RoomGraph g;
    g.RoomNum = 12;
    Random::InitState(99);
    g.GenerateGraph();
    const std::string first = Types(g);
    // The same seed gives the same draws, so a difference in types, or a second child under the
    // start room, would come from records kept from the first run.
    Random::InitState(99);
    g.GenerateGraph();
    EXPECT_EQ(Types(g), first);
    EXPECT_EQ(g.rooms[0].count, 1);
    for (const Room& r : g.rooms) EXPECT_LE(r.count, 3);
}

TEST(RoomGraph, LivesOnTheGeneratorAndLeavesWithDeleteGraph) {
    engine::World world;
    engine::GameObject* generator = engine::GameObject::Create("Generator");
    engine::LogCapture log;
    auto* g =
        dynamic_cast<RoomGraph*>(generator->AddComponent(engine::ComponentRegistry::Create("RoomGraph")));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(generator->GetComponent<RoomGraph>(), g);
    g->RoomNum = 6;
    g->GenerateGraph();
    // Six records plus shop and boss make eight; events can add more.
    EXPECT_GE(g->rooms.size(), 8u);
    g->DeleteGraph();
    EXPECT_TRUE(g->rooms.empty());
    // DeleteGraph empties the rooms at once, but the component itself is checked as gone only
    // after a step, so g must not be used from here on.
    world.Step(0.02f);
    EXPECT_EQ(generator->GetComponent<RoomGraph>(), nullptr);
    EXPECT_FALSE(log.Contains("RoomNum"));
}

TEST(RoomGraph, RoomNumComesFromTheLevelDataAndIsBounded) {
    struct Case {
        const char* fields;
        int roomNum;
        bool warned;
    } cases[] = {{R"({"RoomNum": 12})", 12, false},
                 {R"({"RoomNum": 9000})", RoomGraph::ROOM_NUM_MAX, true},
                 {R"({"RoomNum": -4})", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        engine::World world;
        const auto doc =
            nlohmann::json::parse(R"({"name": "Generator", "components": [{"type": "RoomGraph", "fields": )" +
                                  std::string(c.fields) + "}]}");
        engine::LoadError error;
        auto t = engine::Template::Parse(doc, "Generator", "test", error);
        ASSERT_TRUE(t);
        // Capture begins after parsing, so the warning has to come from building the object;
        // GenerateGraph is never called here.
        engine::LogCapture log;
        engine::GameObject* generator = engine::ObjectBuilder::Build(*t, {}, error);
        ASSERT_NE(generator, nullptr);
        auto* g = generator->GetComponent<RoomGraph>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->RoomNum, c.roomNum);
        EXPECT_EQ(log.Contains("is outside 0..500"), c.warned);
    }
}

TEST(RoomGraph, RoomNumIsBoundedWithAWarning) {
    engine::LogCapture log;
    RoomGraph g;
    g.RoomNum = 1000000;
    Random::InitState(5);
    g.GenerateGraph();
    EXPECT_EQ(g.RoomNum, RoomGraph::ROOM_NUM_MAX);
    // 500 records plus shop and boss give 502; a branch on the last pass can add one and events up
    // to two, so 505 at most.
    EXPECT_GE(g.rooms.size(), static_cast<size_t>(RoomGraph::ROOM_NUM_MAX + 2));
    EXPECT_LE(g.rooms.size(), static_cast<size_t>(RoomGraph::ROOM_NUM_MAX + 5));
    EXPECT_TRUE(log.Contains("RoomNum 1000000 is outside 0..500; using 500"));
}

TEST(RoomGraph, BareInjectEventsNeverOrphansARecord) {
    RoomGraph g;
    g.InjectEvents();  // no records yet: nothing to visit
    EXPECT_TRUE(g.rooms.empty());
    g.RoomNum = 8;
    Random::InitState(3);
    g.GenerateGraph();
    // Each call may append more event records, and every one must still be linked to a parent; a
    // room already holding three children cannot take one.
    for (int call = 0; call < 5; ++call) g.InjectEvents();
    std::vector<int> parents(g.rooms.size(), 0);
    for (const Room& r : g.rooms) {
        EXPECT_LE(r.count, 3);
        for (int k = 0; k < r.count; ++k) ++parents[r._nextRoom[k]->index];
    }
    for (size_t i = 1; i < parents.size(); ++i) EXPECT_EQ(parents[i], 1) << "record " << i;
}

// The shape every generated tree keeps, whatever the draws.
TEST(RoomGraph, InvariantsHoldOverSeedsAndLengths) {
    for (int roomNum = 0; roomNum <= 60; ++roomNum) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("RoomNum " + std::to_string(roomNum) + " seed " + std::to_string(seed));
            // RoomNum stays below 7919, so each pair of length and seed gets its own state: seed 1
            // with length 60 gives 7979, seed 2 with length 0 gives 15838.
            Random::InitState(seed * 7919 + static_cast<uint64_t>(roomNum));
            RoomGraph g;
            g.RoomNum = roomNum;
            g.GenerateGraph();

            const int n = static_cast<int>(g.rooms.size());
            std::vector<int> parents(n, 0), parentOf(n, -1);
            int events = 0, shops = 0, bosses = 0, rewards = 0, hubs = 0;
            for (int i = 0; i < n; ++i) {
                const Room& r = g.rooms[i];
                ASSERT_EQ(r.index, i);
                ASSERT_GE(r.count, 0);
                ASSERT_LE(r.count, 3);
                for (int k = 0; k < 3; ++k) {
                    if (k < r.count) {
                        ASSERT_NE(r._nextRoom[k], nullptr);
                        // Compares addresses, not just indexes: a link to a copy, or to a record
                        // since moved in memory, would fail here.
                        ASSERT_EQ(&g.rooms[r._nextRoom[k]->index], r._nextRoom[k]);
                        ++parents[r._nextRoom[k]->index];
                        parentOf[r._nextRoom[k]->index] = i;
                    } else {
                        ASSERT_EQ(r._nextRoom[k], nullptr);
                    }
                }
                events += r._type == RoomType::Event;
                shops += r._type == RoomType::Shop;
                bosses += r._type == RoomType::Boss;
                rewards += r._type == RoomType::Reward;
                hubs += r._type == RoomType::Hub;
            }
            ASSERT_EQ(g.rooms[0]._type, RoomType::Start);
            ASSERT_EQ(parents[0], 0);
            ASSERT_EQ(g.rooms[0].count, 1);
            for (int i = 1; i < n; ++i) ASSERT_EQ(parents[i], 1) << "record " << i;
            ASSERT_LE(events, 2);
            ASSERT_EQ(shops, 1);
            ASSERT_EQ(bosses, 1);
            ASSERT_EQ(rewards, g.RewardTotal());
            ASSERT_EQ(hubs, g.hubCount);
            ASSERT_LE(g.hubCount, g.RewardTotal() + 1);

            for (int i = 0; i < n; ++i) {
                const Room& r = g.rooms[i];
                switch (r._type) {
                    case RoomType::Event:
                        ASSERT_EQ(r.count, 0);
                        // Events hang from records 2 to roomNum - 1, so not from the start, record
                        // 1, the shop or the boss.
                        ASSERT_GE(parentOf[i], 2);
                        ASSERT_LT(parentOf[i], roomNum);
                        break;
                    case RoomType::Reward:
                        ASSERT_LE(r.count, 1);
                        if (r.count == 1) {
                            ASSERT_EQ(r._nextRoom[0]->_type, RoomType::Event);
                        }
                        ASSERT_EQ(i % 5, 4);  // records 4, 9, 14, ...
                        break;
                    case RoomType::Shop:
                        ASSERT_EQ(r.count, 1);
                        ASSERT_EQ(r._nextRoom[0]->_type, RoomType::Boss);
                        ASSERT_EQ(r._nextRoom[0]->count, 0);
                        // Normally the shop is at roomNum, as 7 for seven rooms. A reward on the
                        // last pass pushes it one further, as 6 for five, and length 0 counts as
                        // 1.
                        ASSERT_TRUE(i == std::max(roomNum, 1) || i == roomNum + 1);
                        break;
                    case RoomType::Start:
                        ASSERT_EQ(i, 0);
                        break;
                    default:
                        break;
                }
            }
        }
    }
}
