/*
 * Compares GridSearch with a brute-force distance on drawn and random grids, and checks that it
 * refuses bad cells, follows edits and repeats its choice of route. Most checks load a Grid into a
 * search and hand both to ExpectOptimal, which uses the Grid as an independent copy of the map.
 * The two must therefore describe the same cells whenever they are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "engine/nav/GridSearch.h"

using engine::GridSearch;
using namespace navtest;

namespace {

void ExpectOptimal(GridSearch& s, const Grid& g, int start, int goal, const std::string& what) {
    double expected = BruteForceDistance(g, start, goal);
    bool found = s.Find(start, goal);
    // Brute force leaves unreachable cells at exactly infinity, so no tolerance is needed. A
    // failed search must also leave its route empty.
    if (expected == std::numeric_limits<double>::infinity()) {
        EXPECT_FALSE(found) << what;
        EXPECT_TRUE(s.Route().empty()) << what;
        return;
    }
    ASSERT_TRUE(found) << what;
    // The route is measured again from its cells, so a right length reported with a wrong route
    // still fails, and so does the reverse.
    EXPECT_NEAR(CheckedLength(g, s.Route(), start, goal), expected, 1e-9) << what;
    EXPECT_NEAR(s.Length(), expected, 1e-9) << what;
}

}  // namespace

TEST(GridSearch, HandMadeGridsMatchBruteForce) {
    for (const HandMadeRoute& c : HandMadeRoutes()) {
        Grid g = FromRows(c.rows);
        GridSearch s;
        Load(s, g);
        int start = c.sy * g.width + c.sx, goal = c.gy * g.width + c.gx;
        ExpectOptimal(s, g, start, goal, c.name);
        // The length worked out by hand is a second reference, which would expose a mistake shared
        // by the search and brute force.
        if (c.length < 0) {
            EXPECT_FALSE(s.Find(start, goal)) << c.name;
        } else {
            ASSERT_TRUE(s.Find(start, goal)) << c.name;
            EXPECT_NEAR(s.Length(), c.length, 1e-9) << c.name;
        }
    }
}

TEST(GridSearch, RandomGridsMatchBruteForce) {
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 60; ++trial) {
        Grid g;
        // Sides run from 3 to 20 cells, and the blocked share below steps from 0.10 to 0.45 over
        // eight trials, then repeats.
        g.width = 3 + static_cast<int>(rng() % 18);
        g.height = 3 + static_cast<int>(rng() % 18);
        double density = 0.1 + 0.05 * (trial % 8);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int i = 0; i < g.width * g.height; ++i) g.open.push_back(unit(rng) >= density ? 1 : 0);
        GridSearch s;
        Load(s, g);
        for (int q = 0; q < 8; ++q) {
            // Ends are not filtered: blocked cells and equal ends are meant to occur, and the
            // reference answers those too.
            int start = static_cast<int>(rng() % g.open.size()),
                goal = static_cast<int>(rng() % g.open.size());
            ExpectOptimal(s, g, start, goal,
                          "trial " + std::to_string(trial) + " query " + std::to_string(q));
        }
    }
}

TEST(GridSearch, RefusesCellsOutsideOrBlockedAndFollowsEdits) {
    Grid g = FromRows({"...", ".#.", "..."});
    GridSearch s;
    Load(s, g);
    EXPECT_FALSE(s.Find(-1, 0));
    // The nine cells are numbered 0 to 8, so 9 is the first index past the end.
    EXPECT_FALSE(s.Find(0, 9));
    EXPECT_FALSE(s.Find(4, 0));  // the blocked centre
    EXPECT_FALSE(s.IsWalkable(3, 0));
    s.SetWalkable(7, 7, true);  // outside: ignored

    // From (0, 1) to (2, 1). With the centre blocked, diagonals past it would cut its corner,
    // which leaves four straight steps.
    ASSERT_TRUE(s.Find(3, 5));
    EXPECT_DOUBLE_EQ(s.Length(), 4.0) << "around the centre along the edge, no corner cutting";
    s.SetWalkable(1, 1, true);
    ASSERT_TRUE(s.Find(3, 5));
    EXPECT_DOUBLE_EQ(s.Length(), 2.0);
    s.SetWalkable(1, 0, false);
    s.SetWalkable(1, 2, false);
    s.SetWalkable(1, 1, false);
    EXPECT_FALSE(s.Find(3, 5)) << "the new wall splits the grid";

    GridSearch empty;
    empty.Resize(0, 5);
    EXPECT_EQ(empty.Width(), 0);
    // A grid with no cells has no valid index, not even 0.
    EXPECT_FALSE(empty.Find(0, 0));
    empty.Resize(-3, 4);
    EXPECT_FALSE(empty.Find(0, 0));
}

TEST(GridSearch, SameQueryGivesTheSameRoute) {
    // An open field has many routes of equal length; the chosen one must not depend on history.
    Grid g = FromRows({"........", "........", "...##...", "........", "........"});
    GridSearch a, b;
    Load(a, g);
    Load(b, g);
    ASSERT_TRUE(a.Find(0, 39));
    // Copied out so that it can be compared after more searches have run.
    std::vector<int> first(a.Route().begin(), a.Route().end());
    b.Find(7, 32);  // a different history
    ASSERT_TRUE(b.Find(0, 39));
    EXPECT_EQ(std::vector<int>(b.Route().begin(), b.Route().end()), first);
    ASSERT_TRUE(a.Find(0, 39));
    EXPECT_EQ(std::vector<int>(a.Route().begin(), a.Route().end()), first);
}
