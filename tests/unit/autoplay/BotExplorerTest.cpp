#include <gtest/gtest.h>

#include "autoplay/BotExplorer.h"

namespace {

// Start 1 with children 2 (boss branch: 2 -> 5 boss) and 3 (3 -> 4). Listed boss branch first on
// purpose: the plan still leaves it for last.
std::vector<BotExplorer::Room> Level() {
    return {
        {1, std::nullopt, {2, 3}, false}, {2, 1, {5}, false}, {3, 1, {4}, false},
        {4, 3, {}, false},                {5, 2, {}, true},
    };
}

}  // namespace

TEST(BotExplorer, EveryRoomDepthFirstWithTheBossBranchLast) {
    BotExplorer e;
    e.SetRooms(Level());
    EXPECT_EQ(e.order(), (std::vector<uint64_t>{1, 3, 4, 2, 5}));
    e.Visit(1);
    EXPECT_EQ(e.Goal(), 3u);
    e.Visit(3);
    e.Visit(4);
    EXPECT_EQ(e.Goal(), 2u);
    e.Visit(2);
    e.Visit(5);
    EXPECT_FALSE(e.Goal()) << "all visited: the way out is next";
    e.SetRooms(Level());
    EXPECT_EQ(e.Goal(), 1u) << "a new level forgets the rooms visited";
}

TEST(BotExplorer, HopsGoThroughTheTree) {
    BotExplorer e;
    e.SetRooms(Level());
    struct Case {
        uint64_t from, to;
        std::optional<uint64_t> hop;
    };
    for (const Case& c : std::vector<Case>{{1, 4, 3}, {3, 4, 4}, {4, 5, 3}, {3, 5, 1}, {1, 5, 2}, {2, 5, 5},
                                           {5, 4, 2}, {4, 4, std::nullopt}, {9, 4, std::nullopt}}) {
        EXPECT_EQ(e.NextHop(c.from, c.to), c.hop) << c.from << " -> " << c.to;
    }
}

TEST(BotExplorer, AMalformedTreeEndsThePlanInsteadOfLooping) {
    BotExplorer e;
    // 1 and 2 name each other as parent and child; 3 names a parent that is not in the level.
    e.SetRooms({{1, 2, {2}, false}, {2, 1, {1}, false}, {3, 7, {}, false}});
    EXPECT_EQ(e.order().size(), 1u) << "only the room with an unknown parent is a root";
    EXPECT_EQ(e.NextHop(1, 2), 2u);
    EXPECT_EQ(e.NextHop(1, 3), std::nullopt);
}
