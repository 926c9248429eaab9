/*
 * Checks JumpPointSearch against A* on the same grid, both when it scans for jump points and when
 * it reads precomputed distances. GridSearch has two parts here: it gives the expected answer, and
 * it is the map that the jump-point search reads. The separate Grid is used to re-measure routes,
 * so edits must reach both copies. Later tests keep one search across queries, edits, sizes and
 * grids, because what it remembers must never change an answer.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "engine/nav/GridSearch.h"
#include "engine/nav/JumpPointSearch.h"

using engine::GridSearch;
using engine::JumpPointSearch;
using namespace navtest;

namespace {

// Keeps a result for comparison after the search has been used again.
std::vector<int> Copy(std::span<const int> s) {
    return {s.begin(), s.end()};
}

// Both ways of finding jump points: scanning the bit rows, and reading the precomputed distances.
struct BothModes {
    // Only modes[1] is switched over; modes[0] stays as constructed and is reported as "scans".
    BothModes() { modes[1].SetJumpDistances(true); }
    JumpPointSearch modes[2];
};

// The jump-point answer must be a legal chain of steps of A*'s length, through its own jump points.
void ExpectSameAsAStar(GridSearch& grid, JumpPointSearch& jps, const Grid& g, int start, int goal,
                       const std::string& what);
// Asks the same question of both modes. The declaration above is needed because the overload
// called here is defined further down.
void ExpectSameAsAStar(GridSearch& grid, BothModes& both, const Grid& g, int start, int goal,
                       const std::string& what) {
    ExpectSameAsAStar(grid, both.modes[0], g, start, goal, what + " (scans)");
    ExpectSameAsAStar(grid, both.modes[1], g, start, goal, what + " (distances)");
}
void ExpectSameAsAStar(GridSearch& grid, JumpPointSearch& jps, const Grid& g, int start, int goal,
                       const std::string& what) {
    const bool expected = grid.Find(start, goal);
    const double length = grid.Length();
    const bool found = jps.Find(grid, start, goal);
    // Leaves only this helper on failure, and keeps the checks below from reading results that do
    // not exist.
    ASSERT_EQ(found, expected) << what;
    if (!found) {
        EXPECT_TRUE(jps.Route().empty()) << what;
        EXPECT_TRUE(jps.JumpPoints().empty()) << what;
        return;
    }
    EXPECT_NEAR(jps.Length(), length, 1e-9) << what;
    EXPECT_NEAR(CheckedLength(g, jps.Route(), start, goal), length, 1e-9) << what;
    std::vector<int> route = Copy(jps.Route());
    // Moves forward only, so jump points must appear in route order. For route 0, 1, 2, 12 and
    // jump points 0, 2, 12 it stops at positions 0, 2 and 3. It does not step past a match, so a
    // point listed twice in a row is accepted.
    size_t at = 0;
    for (int j : jps.JumpPoints()) {
        while (at < route.size() && route[at] != j) ++at;
        ASSERT_LT(at, route.size()) << what << ": jump point " << j << " off the route or out of order";
    }
    EXPECT_EQ(jps.JumpPoints().front(), start) << what;
    EXPECT_EQ(jps.JumpPoints().back(), goal) << what;
}

}  // namespace

TEST(JumpPointSearch, HandMadeGridsMatchAStar) {
    for (const HandMadeRoute& c : HandMadeRoutes()) {
        Grid g = FromRows(c.rows);
        GridSearch grid;
        BothModes both;
        Load(grid, g);
        const int start = c.sy * g.width + c.sx, goal = c.gy * g.width + c.gx;
        ExpectSameAsAStar(grid, both, g, start, goal, c.name);
        // Equal answers from A* and the jump-point search could still both be wrong, so each mode
        // is also held to the length worked out by hand.
        for (JumpPointSearch& jps : both.modes) {
            if (c.length < 0) {
                EXPECT_FALSE(jps.Find(grid, start, goal)) << c.name;
            } else {
                ASSERT_TRUE(jps.Find(grid, start, goal)) << c.name;
                EXPECT_NEAR(jps.Length(), c.length, 1e-9) << c.name;
            }
        }
    }
}

TEST(JumpPointSearch, CellsOutsideTheGridAreRefused) {
    Grid g = FromRows({"...", "...", "..."});
    GridSearch grid;
    JumpPointSearch jps;
    // With distances on, a bad index must be refused before it is used to look anything up.
    jps.SetJumpDistances(true);
    Load(grid, g);
    EXPECT_FALSE(jps.Find(grid, -1, 4));
    EXPECT_FALSE(jps.Find(grid, 4, 9));
    EXPECT_TRUE(jps.Route().empty());
    GridSearch empty;
    // A grid that was never sized has no cells, so even index 0 is outside.
    EXPECT_FALSE(jps.Find(empty, 0, 0));
}

TEST(JumpPointSearch, RandomGridsMatchAStar) {
    struct Case {
        int width, height;
        double walls;
    };
    // Shares of 10-40 % walls; thin and wide shapes cross the 64-cell words of the scans.
    const Case cases[] = {{12, 9, 0.10},   {12, 9, 0.40},  {30, 30, 0.10}, {30, 30, 0.20},  {30, 30, 0.30},
                          {30, 30, 0.40},  {1, 90, 0.10},  {90, 1, 0.10},  {2, 70, 0.20},   {130, 40, 0.20},
                          {40, 130, 0.30}, {65, 65, 0.25}, {129, 3, 0.15}, {100, 100, 0.35}};
    std::mt19937 rng(20261230);
    for (const Case& c : cases) {
        for (uint32_t seed = 0; seed < 4; ++seed) {
            // Gives the shapes different layouts: 12 x 9 with seed 0 uses 93. Cases of one shape
            // with different shares reuse the draws, so the cells blocked at 0.10 are also blocked
            // at 0.40.
            Grid g = RandomGrid(c.width, c.height, c.walls, 1000 * seed + c.width * 7 + c.height);
            GridSearch grid;
            // Kept for the forty queries on this grid, so most of them run on a search that has
            // been used before.
            BothModes jps;
            Load(grid, g);
            for (int q = 0; q < 40; ++q) {
                const int cells = c.width * c.height;
                // Ends may be blocked or equal; A* then decides what the right answer is.
                const int start = static_cast<int>(rng() % cells), goal = static_cast<int>(rng() % cells);
                ExpectSameAsAStar(grid, jps, g, start, goal,
                                  std::to_string(c.width) + "x" + std::to_string(c.height) + " walls " +
                                      std::to_string(c.walls) + " seed " + std::to_string(seed) + " query " +
                                      std::to_string(start) + "->" + std::to_string(goal));
            }
        }
    }
}

TEST(JumpPointSearch, SameQueryGivesTheSameRoute) {
    // Open ground has many routes of equal length; the chosen one must not depend on history.
    Grid g = RandomGrid(50, 40, 0.15, 77);
    // The random walls may have covered the two corners, and the query between them has to
    // succeed.
    g.open[0] = g.open[g.open.size() - 1] = 1;
    GridSearch grid;
    Load(grid, g);
    for (bool tables : {false, true}) {
        JumpPointSearch a, b;
        a.SetJumpDistances(tables);
        b.SetJumpDistances(tables);
        const int goal = static_cast<int>(g.open.size()) - 1;
        ASSERT_TRUE(a.Find(grid, 0, goal));
        const std::vector<int> route = Copy(a.Route()), jumps = Copy(a.JumpPoints());
        // The goal index is 1999, so starts run from 0 to 703 and ends from 5 to 1924. Whether
        // these queries find a route does not matter; they only leave traces in the search.
        for (int q = 0; q < 20; ++q)
            b.Find(grid, q * 37 % goal, (q * 101 + 5) % goal);  // a different history
        ASSERT_TRUE(b.Find(grid, 0, goal));
        EXPECT_EQ(Copy(b.Route()), route);
        // Jump points are compared too, since different ones can lie on the same route.
        EXPECT_EQ(Copy(b.JumpPoints()), jumps);
        ASSERT_TRUE(a.Find(grid, 0, goal));
        EXPECT_EQ(Copy(a.Route()), route);
        EXPECT_EQ(Copy(a.JumpPoints()), jumps);
    }
}

TEST(JumpPointSearch, FollowsWallsOpenedAndClosedBetweenQueries) {
    Grid g = FromRows({
        "..........",
        "..........",
        "#########.",
        "..........",
        "..........",
    });
    GridSearch grid;
    BothModes jps;
    Load(grid, g);
    // From the lower left to the upper left corner, with the wall between them open only at x = 9.
    const int start = 4 * 10 + 0, goal = 0;
    ExpectSameAsAStar(grid, jps, g, start, goal, "round the wall end");
    // One diagonal and eight straight steps reach (9, 3), two pass the gap, and eight more with a
    // diagonal lead back: 18 + 2 * kSqrt2.
    EXPECT_NEAR(jps.modes[1].Length(), 18.0 + 2 * kSqrt2, 1e-9);

    // Changes the map of the searches and the copy used for checking together; otherwise a legal
    // route could be measured against old walls.
    auto set = [&](int x, int y, bool open) {
        g.open[y * g.width + x] = open ? 1 : 0;
        grid.SetWalkable(x, y, open);
    };
    set(1, 2, true);  // a door near the start
    ExpectSameAsAStar(grid, jps, g, start, goal, "through the new door");
    // A diagonal to (1, 3), two straight steps through the door and a diagonal to the goal. A
    // search still using the old walls would go the long way.
    EXPECT_NEAR(jps.modes[1].Length(), 2.0 + 2 * kSqrt2, 1e-9);
    set(9, 2, false);  // the old way round shuts
    set(1, 2, false);  // and so does the door
    ExpectSameAsAStar(grid, jps, g, start, goal, "split");
    // Both ways are shut, so distances worked out while one was open must no longer be used.
    EXPECT_FALSE(jps.modes[1].Find(grid, start, goal));
    set(5, 2, true);
    ExpectSameAsAStar(grid, jps, g, start, goal, "a door in the middle");

    // A rescan to another size rebuilds everything.
    g = RandomGrid(70, 20, 0.25, 5);
    // The grid goes from 10 x 5 to 70 x 20, which also takes its rows past 64 cells.
    Load(grid, g);
    std::mt19937 rng(3);
    for (int q = 0; q < 40; ++q) {
        const int a = static_cast<int>(rng() % g.open.size()), b = static_cast<int>(rng() % g.open.size());
        ExpectSameAsAStar(grid, jps, g, a, b, "resized, query " + std::to_string(q));
    }
}

TEST(JumpPointSearch, OneSearchServesGridsOfTheSameSizeInTurn) {
    // Each grid has seen the same number of edits; the search must still tell them apart.
    Grid open = RandomGrid(40, 40, 0.0, 1), walled = RandomGrid(40, 40, 0.0, 1);
    // Both grids get 39 blocked cells. In walled they fill column 20 except for its last row; in
    // open they lie in the last row, away from the query along row 0.
    for (int i = 0; i < 39; ++i) {
        walled.open[i * 40 + 20] = 0;  // across the straight way
        open.open[39 * 40 + i] = 0;    // out of the way, so both grids take as many edits
    }
    GridSearch a, b;
    Load(a, open);
    Load(b, walled);
    BothModes jps;
    // Taking turns makes anything remembered from one grid wrong for the next: 39 straight steps
    // in one, a long way round in the other.
    for (int round = 0; round < 3; ++round) {
        ExpectSameAsAStar(a, jps, open, 0, 39, "open, round " + std::to_string(round));
        ExpectSameAsAStar(b, jps, walled, 0, 39, "walled, round " + std::to_string(round));
    }
    // The last query was on walled, so this is its length. It shows that the wall really was in
    // the way.
    EXPECT_GT(jps.modes[0].Length(), 39.0) << "round the wall, not straight through it";
}

TEST(JumpPointSearch, ScansAndDistancesGiveTheSameRoute) {
    // The same jump points reached from the same parents at the same costs, so the planner may
    // switch between the two without changing a single waypoint.
    std::mt19937 rng(8);
    // A share of 0.0 gives the most routes of equal length, where a different order of choices
    // would show first.
    for (double walls : {0.0, 0.05, 0.1, 0.2, 0.3, 0.4}) {
        for (uint32_t seed = 0; seed < 3; ++seed) {
            // Widths of 45, 65 and 85, so rows both within and beyond 64 cells are covered.
            Grid g = RandomGrid(45 + 20 * static_cast<int>(seed), 50, walls, seed + 100);
            GridSearch grid;
            Load(grid, g);
            BothModes both;
            for (int q = 0; q < 60; ++q) {
                const int a = static_cast<int>(rng() % g.open.size()),
                          b = static_cast<int>(rng() % g.open.size());
                const bool found = both.modes[0].Find(grid, a, b);
                ASSERT_EQ(both.modes[1].Find(grid, a, b), found);
                // Compares cell by cell, where the other tests accept a different route of equal
                // length.
                EXPECT_EQ(Copy(both.modes[1].Route()), Copy(both.modes[0].Route()))
                    << "walls " << walls << " query " << a << "->" << b;
                // Exact on purpose: the same costs added in the same order give the same double,
                // so a difference means the two modes worked differently.
                EXPECT_EQ(both.modes[1].Length(), both.modes[0].Length());
            }
        }
    }
}
