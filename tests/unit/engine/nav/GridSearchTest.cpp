#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/GridSearch.h"

using engine::GridSearch;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// Rows of '.' (open) and '#' (blocked); row 0 is y = 0.
struct Grid {
    int width = 0, height = 0;
    std::vector<uint8_t> open;
    bool Open(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && open[y * width + x];
    }
};

Grid FromRows(const std::vector<std::string>& rows) {
    Grid g;
    g.height = static_cast<int>(rows.size());
    g.width = static_cast<int>(rows[0].size());
    for (const auto& r : rows)
        for (char c : r) g.open.push_back(c == '.' ? 1 : 0);
    return g;
}

void Load(GridSearch& s, const Grid& g) {
    s.Resize(g.width, g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) s.SetWalkable(x, y, g.Open(x, y));
}

// Relaxes every legal move until nothing improves: slow, obviously right, and independent of the search.
double BruteForceDistance(const Grid& g, int start, int goal) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> d(g.open.size(), inf);
    if (!g.open[start] || !g.open[goal]) return inf;
    d[start] = 0.0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                double here = d[y * g.width + x];
                if (here == inf) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || !g.Open(x + dx, y + dy)) continue;
                        if (dx != 0 && dy != 0 && (!g.Open(x + dx, y) || !g.Open(x, y + dy))) continue;
                        double nd = here + (dx != 0 && dy != 0 ? kSqrt2 : 1.0);
                        double& there = d[(y + dy) * g.width + x + dx];
                        if (nd < there - 1e-12) {
                            there = nd;
                            changed = true;
                        }
                    }
            }
    }
    return d[goal];
}

// Checks the route is a chain of legal moves from start to goal and returns its length (-1 if not).
double CheckedLength(const Grid& g, std::span<const int> route, int start, int goal) {
    if (route.empty() || route.front() != start || route.back() != goal) return -1.0;
    double len = 0.0;
    for (size_t i = 1; i < route.size(); ++i) {
        int ax = route[i - 1] % g.width, ay = route[i - 1] / g.width;
        int bx = route[i] % g.width, by = route[i] / g.width;
        int dx = bx - ax, dy = by - ay;
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0) || !g.Open(bx, by)) return -1.0;
        if (dx != 0 && dy != 0 && (!g.Open(ax + dx, ay) || !g.Open(ax, ay + dy))) return -1.0;
        len += (dx != 0 && dy != 0) ? kSqrt2 : 1.0;
    }
    return len;
}

void ExpectOptimal(GridSearch& s, const Grid& g, int start, int goal, const std::string& what) {
    double expected = BruteForceDistance(g, start, goal);
    bool found = s.Find(start, goal);
    if (expected == std::numeric_limits<double>::infinity()) {
        EXPECT_FALSE(found) << what;
        EXPECT_TRUE(s.Route().empty()) << what;
        return;
    }
    ASSERT_TRUE(found) << what;
    EXPECT_NEAR(CheckedLength(g, s.Route(), start, goal), expected, 1e-9) << what;
    EXPECT_NEAR(s.Length(), expected, 1e-9) << what;
}

}  // namespace

TEST(GridSearch, HandMadeGridsMatchBruteForce) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int sx, sy, gx, gy;
        double length;  // written out by hand
    };
    const Case cases[] = {
        {"open diagonal", {"....", "....", "....", "...."}, 0, 0, 3, 3, 3 * kSqrt2},
        {"same cell", {"..", ".."}, 1, 1, 1, 1, 0.0},
        // Both corners of the diagonal are blocked: no corner cutting, so no route at all.
        {"squeezed diagonal", {".#", "#."}, 0, 0, 1, 1, -1.0},
        // One blocked corner is enough to forbid the diagonal: around it takes two steps.
        {"one blocked corner", {"..", "#."}, 0, 0, 1, 1, 2.0},
        {"wall with a gap", {".....", "####.", ".....", ".####", "....."}, 0, 0, 0, 4, 12.0},
        {"walled off", {"..#..", "..#..", "..#.."}, 0, 1, 4, 1, -1.0},
        {"room and door",
         {"......", ".####.", ".#..#.", ".#..#.", ".##.#.", "......"},
         2,
         2,
         0,
         0,
         10.0 + kSqrt2},
    };
    for (const Case& c : cases) {
        Grid g = FromRows(c.rows);
        GridSearch s;
        Load(s, g);
        int start = c.sy * g.width + c.sx, goal = c.gy * g.width + c.gx;
        ExpectOptimal(s, g, start, goal, c.name);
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
        g.width = 3 + static_cast<int>(rng() % 18);
        g.height = 3 + static_cast<int>(rng() % 18);
        double density = 0.1 + 0.05 * (trial % 8);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int i = 0; i < g.width * g.height; ++i) g.open.push_back(unit(rng) >= density ? 1 : 0);
        GridSearch s;
        Load(s, g);
        for (int q = 0; q < 8; ++q) {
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
    EXPECT_FALSE(s.Find(0, 9));
    EXPECT_FALSE(s.Find(4, 0));  // the blocked centre
    EXPECT_FALSE(s.IsWalkable(3, 0));
    s.SetWalkable(7, 7, true);  // outside: ignored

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
    std::vector<int> first(a.Route().begin(), a.Route().end());
    b.Find(7, 32);  // a different history
    ASSERT_TRUE(b.Find(0, 39));
    EXPECT_EQ(std::vector<int>(b.Route().begin(), b.Route().end()), first);
    ASSERT_TRUE(a.Find(0, 39));
    EXPECT_EQ(std::vector<int>(a.Route().begin(), a.Route().end()), first);
}
