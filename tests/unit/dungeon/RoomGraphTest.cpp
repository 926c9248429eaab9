/*
 * Checks how a room graph grows out of random draws, from a single room's child limit up to whole
 * generated trees. Scripted draws give exact trees, which Tree turns into short strings to
 * compare; seeded draws then check rules that hold for many lengths and seeds. The remaining tests
 * cover regenerating on the same object, creation from level data, the bounds on RoomNum and
 * repeated event injection. Children are pointers to other records, so the tests go through each
 * child's index to find its place in rooms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "dungeon/RoomGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/testing/ScriptedDraws.h"

using engine::Random;
using engine::ScriptedDraws;

namespace {

// Each record in order as its type's first two letters and its children: "St>1 No>2,5 Bo ...".
std::string Tree(const RoomGraph& g) {
    std::string s;
    for (const Room& r : g.rooms) {
        if (!s.empty()) s += ' ';
        // Two letters are the fewest that keep the types apart: with one, Start and Shop would
        // both read S.
        s += std::string(RoomTypeName(r._type)).substr(0, 2);
        for (int k = 0; k < r.count; ++k) s += (k ? "," : ">") + std::to_string(r._nextRoom[k]->index);
    }
    return s;
}

}  // namespace

TEST(Room, RefusesAFourthChildAndSaysSo) {
    Room parent(RoomType::Normal), a(RoomType::Normal), b(RoomType::Hub), c(RoomType::Reward),
        d(RoomType::Event);
    // The indices are set by hand because the refusal message names both rooms, and these records
    // belong to no graph that would number them.
    parent.index = 7;
    d.index = 12;
    EXPECT_TRUE(parent.AddNextRoom(&a));
    EXPECT_TRUE(parent.AddNextRoom(&b));
    EXPECT_TRUE(parent.AddNextRoom(&c));
    engine::LogCapture log;
    EXPECT_FALSE(parent.AddNextRoom(&d));
    EXPECT_EQ(parent.count, 3);
    // The last slot still holds c, so the refused room overwrote nothing.
    EXPECT_EQ(parent._nextRoom[2], &c);
    EXPECT_TRUE(log.Contains("Room 7 already has 3 next rooms; room 12 is not attached"));
    EXPECT_FALSE(parent.AddNextRoom(nullptr));
    EXPECT_EQ(parent.count, 3);
}

// Whole trees from scripted draws: each record's type and its children, worked out by hand from the
// generation steps. Every scripted draw is used and none beyond them.
struct TreeCase {
    std::string name;
    int roomNum;
    // Consumed front to back, so the order must follow the generator's steps: the type and branch
    // draws first, then the event draws.
    std::vector<double> draws;
    std::string tree;
    int hubs, rewards;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
    // instead of the struct's raw bytes.
    friend void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }
};

class RoomTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(RoomTrees, FollowTheDraws) {
    const TreeCase& c = GetParam();
    ScriptedDraws draws;
    // The draws must be queued before GenerateGraph runs, since it takes them as it goes.
    for (double v : c.draws) draws.source().Push(v);
    RoomGraph g;
    g.RoomNum = c.roomNum;
    g.GenerateGraph();
    EXPECT_EQ(Tree(g), c.tree);
    EXPECT_EQ(g.hubCount, c.hubs);
    EXPECT_EQ(g.RewardTotal(), c.rewards);
    // Nothing left over and nothing overdrawn together fix the exact number of draws. A step that
    // drew once more or once less would shift the values for the steps after it, even where the
    // tree happened to come out the same.
    EXPECT_EQ(draws.source().Remaining(), 0u);
    EXPECT_EQ(draws.source().Overdrawn(), 0);
}

// To read a tree, count records from 0. In SevenRoomsTypeDrawsZero, record 3 is "No>4,5": it leads
// to the reward room 4 and to the branch record 5. The path goes on through 5 and 6 to the shop at
// 7 and the boss at 8, and the event, added last as record 9, hangs from the reward room.
INSTANTIATE_TEST_SUITE_P(
    Table, RoomTrees,
    ::testing::Values(
        // Short levels are start, shop, boss, and draw nothing.
        TreeCase{"RoomNumMinus5", -5, {}, "St>1 Sh>2 Bo", 0, 0},
        TreeCase{"RoomNum0", 0, {}, "St>1 Sh>2 Bo", 0, 0},
        TreeCase{"RoomNum1", 1, {}, "St>1 Sh>2 Bo", 0, 0},
        // Type draws 0 for records 1-3; the reward pass at i = 4: branch 1, type 0; record 6: type 0;
        // event draws for i = 2, 3, 4 (the dead-end reward gets the event; 5 is skipped), 6.
        TreeCase{"SevenRoomsTypeDrawsZero",
                 7,
                 {0, 0, 0, 1, 0, 0, 0.5, 0.5, 0.5, 0.5},
                 "St>1 No>2 No>3 No>4,5 Re>9 No>6 No>7 Sh>8 Bo Ev",
                 0,
                 1},
        // Type draws 1: a hub first, then normal rooms until a reward room lets the next hub in.
        TreeCase{"TenRoomsTypeDrawsOne",
                 10,
                 {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},  // events: i = 2-4, 6-9
                 "St>1 Hu>2 No>3 No>4,5 Re>13 Hu>6 No>7 No>8 No>9,10 Re>14 Hu>11 Sh>12 Bo Ev Ev",
                 3,
                 2},
        // Event draws above 0.8 fill the limit early (records 2 and 4), and each visit still draws.
        TreeCase{"TenRoomsHighEventDraws",
                 10,
                 {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},  // events: i = 2, 4, 6-9
                 "St>1 Hu>2 No>3,13 No>4,5 Re>14 Hu>6 No>7 No>8 No>9,10 Re Hu>11 Sh>12 Bo Ev Ev",
                 3,
                 2},
        // Branch draw 2 hangs the branch record from the record before the reward room's parent.
        TreeCase{"BranchDrawTwo",
                 7,
                 {0, 0, 0, 2, 0, 0, 0.1, 0.1, 0.1, 0.1},
                 "St>1 No>2 No>3,5 No>4 Re>9 No>6 No>7 Sh>8 Bo Ev",
                 0,
                 1},
        // The reward branch on the last pass ends the list one record past RoomNum; the shop follows it.
        TreeCase{"RewardBranchOnTheLastPass",
                 5,
                 {0, 0, 0, 1, 0, 0.5, 0.5, 0.5},
                 "St>1 No>2 No>3 No>4,5 Re>8 No>6 Sh>7 Bo Ev",
                 0,
                 1}),
    [](const auto& info) { return info.param.name; });

// Runs the generator twice on one object from the same seed. Records or a hub count left from the
// first run would change the second tree, or give the start room a second child.
TEST(RoomGraph, SecondGenerationStartsAfresh) {
    RoomGraph g;
    g.RoomNum = 12;
    Random::InitState(99);
    g.GenerateGraph();
    const std::string first = Tree(g);
    Random::InitState(99);
    g.GenerateGraph();
    EXPECT_EQ(Tree(g), first);
    EXPECT_EQ(g.rooms[0].count, 1);
    for (const Room& r : g.rooms) EXPECT_LE(r.count, 3);
}

// Creates the component by its registered name, as data does, and then removes it. DeleteGraph
// empties the records at once, but the component itself is only checked to be gone after the next
// world step.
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
    // Six rooms plus the shop and the boss make 8; a branch record or events can only add to that.
    EXPECT_GE(g->rooms.size(), 8u);
    g->DeleteGraph();
    EXPECT_TRUE(g->rooms.empty());
    world.Step(0.02f);
    EXPECT_EQ(generator->GetComponent<RoomGraph>(), nullptr);
    // 6 lies within the bounds, so no message about RoomNum may appear.
    EXPECT_FALSE(log.Contains("RoomNum"));
}

// The limit is applied while the object is built from its data: GenerateGraph is never called
// here, yet RoomNum already holds the bounded value. Too large a number becomes the maximum, and a
// negative one becomes 0.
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
        // Capturing starts before the build because the warning is logged during it.
        engine::LogCapture log;
        engine::GameObject* generator = engine::ObjectBuilder::Build(*t, {}, error);
        ASSERT_NE(generator, nullptr);
        auto* g = generator->GetComponent<RoomGraph>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->RoomNum, c.roomNum);
        EXPECT_EQ(log.Contains("is outside 0..500"), c.warned);
    }
}

// Setting the field in code bypasses the check made on loading, so GenerateGraph has to bound the
// value itself and write it back to RoomNum.
TEST(RoomGraph, RoomNumIsBoundedWithAWarning) {
    engine::LogCapture log;
    RoomGraph g;
    g.RoomNum = 1000000;
    Random::InitState(5);
    g.GenerateGraph();
    EXPECT_EQ(g.RoomNum, RoomGraph::ROOM_NUM_MAX);
    EXPECT_GE(g.rooms.size(), static_cast<size_t>(RoomGraph::ROOM_NUM_MAX + 2));
    // At most 505 records: 500 rooms, the shop, the boss, one branch record from a reward room on
    // the last pass, and two events.
    EXPECT_LE(g.rooms.size(), static_cast<size_t>(RoomGraph::ROOM_NUM_MAX + 5));
    EXPECT_TRUE(log.Contains("RoomNum 1000000 is outside 0..500; using 500"));
}

// Calls the event step again on a finished graph. An event record added without a parent that had
// room for it would show up below with a parent count of 0.
TEST(RoomGraph, BareInjectEventsNeverOrphansARecord) {
    RoomGraph g;
    g.InjectEvents();  // no records yet: nothing to visit
    EXPECT_TRUE(g.rooms.empty());
    g.RoomNum = 8;
    Random::InitState(3);
    g.GenerateGraph();
    for (int call = 0; call < 5; ++call) g.InjectEvents();
    // Sized after the repeated calls, so that records they may have added are counted too.
    std::vector<int> parents(g.rooms.size(), 0);
    for (const Room& r : g.rooms) {
        EXPECT_LE(r.count, 3);
        for (int k = 0; k < r.count; ++k) ++parents[r._nextRoom[k]->index];
    }
    // Starts at 1 because record 0 is the start room, which has no parent.
    for (size_t i = 1; i < parents.size(); ++i) EXPECT_EQ(parents[i], 1) << "record " << i;
}

// The shape every generated tree keeps, whatever the draws.
TEST(RoomGraph, InvariantsHoldOverSeedsAndLengths) {
    for (int roomNum = 0; roomNum <= 60; ++roomNum) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("RoomNum " + std::to_string(roomNum) + " seed " + std::to_string(seed));
            // Gives each pair its own seed: roomNum stays below 7919, so no two pairs meet. Seed 2
            // with RoomNum 3 gives 15838 + 3 = 15841.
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
                        // Compares addresses, not just indices: a child must be the very record
                        // held in rooms, so a link to an old copy of it would fail.
                        ASSERT_EQ(&g.rooms[r._nextRoom[k]->index], r._nextRoom[k]);
                        ++parents[r._nextRoom[k]->index];
                        parentOf[r._nextRoom[k]->index] = i;
                    } else {
                        // Slots past count must be null, so a reader may stop at either sign.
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
            // One hub may come before any reward room, and each further hub needs another reward.
            // The scripted ten-room tree reaches the limit with 3 hubs and 2 rewards.
            ASSERT_LE(g.hubCount, g.RewardTotal() + 1);

            for (int i = 0; i < n; ++i) {
                const Room& r = g.rooms[i];
                switch (r._type) {
                    case RoomType::Event:
                        ASSERT_EQ(r.count, 0);
                        // An event hangs only from records 2 to RoomNum - 1, never from the start,
                        // record 1, the shop or the boss.
                        ASSERT_GE(parentOf[i], 2);
                        ASSERT_LT(parentOf[i], roomNum);
                        break;
                    case RoomType::Reward:
                        ASSERT_LE(r.count, 1);
                        // A reward room is a dead end apart from an event; the path to the boss
                        // runs through its parent's other children.
                        if (r.count == 1) {
                            ASSERT_EQ(r._nextRoom[0]->_type, RoomType::Event);
                        }
                        ASSERT_EQ(i % 5, 4);  // records 4, 9, 14, ...
                        break;
                    case RoomType::Shop:
                        ASSERT_EQ(r.count, 1);
                        ASSERT_EQ(r._nextRoom[0]->_type, RoomType::Boss);
                        ASSERT_EQ(r._nextRoom[0]->count, 0);
                        // The shop follows the last room. RoomNum 7 puts it at 7 and RoomNum 0 at
                        // 1, while RoomNum 5 puts it at 6 when the last pass adds a branch record
                        // at 5.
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
