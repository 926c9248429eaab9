/*
 * Checks GridGraph through its public calls: where nodes lie, what a scan blocks, which node a
 * point snaps to, and what a route request returns on success or failure. A graph gets its
 * dimensions and centre first and is then scanned; only after that does it have nodes to find or
 * to block by hand. Tests that draw their map use MakeGraph for those steps. Route results land in
 * a Path owned by the caller, which several tests reuse to show that nothing from an earlier
 * request remains.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/nav/GridGraph.h"

using engine::GridGraph;
using engine::Path;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A graph of 1-unit nodes whose node (x, y) centre sits at (x + 0.5, y + 0.5): centre (w/2, d/2).
// Blocked nodes are '#', rows listed top (highest y) first as they read on screen.
GridGraph MakeGraph(const std::vector<const char*>& rows) {
    GridGraph g;
    const int d = static_cast<int>(rows.size()), w = static_cast<int>(std::string(rows[0]).size());
    g.SetDimensions(w, d, 1.0f);
    g.SetCenter({w * 0.5f, d * 0.5f, 0.0f});
    g.Scan();
    // The first string is the highest row: with three rows, r = 0 is y = 2. This is the reverse of
    // FromRows in the grid fixture. Open nodes are written as well, so the drawing alone decides
    // what is walkable.
    for (int r = 0; r < d; ++r)
        for (int x = 0; x < w; ++x) g.SetNodeWalkable(x, d - 1 - r, rows[r][x] != '#');
    return g;
}

}  // namespace

TEST(GridGraph, NodesSitAroundTheCentreAndMoveWithIt) {
    GridGraph g;
    // Four by two nodes of 0.5 around (10, 5) cover x from 9 to 11 and y from 4.5 to 5.5. Node (0,
    // 0) therefore has its centre at (9.25, 4.75), half a node in from the lower corner.
    ASSERT_TRUE(g.SetDimensions(4, 2, 0.5f));
    ASSERT_TRUE(g.SetCenter({10.0f, 5.0f, 0.0f}));
    EXPECT_FALSE(g.IsScanned());
    // Settings alone make no nodes, so even the centre of the graph finds nothing before the scan.
    EXPECT_FALSE(g.GetNearest({10, 5, 0}).found);
    g.Scan();
    EXPECT_EQ(g.NodePosition(0, 0), Vec3(9.25f, 4.75f, 0.0f));
    EXPECT_EQ(g.NodePosition(3, 1), Vec3(10.75f, 5.25f, 0.0f));

    struct Case {
        Vec3 point;
        int x, y;
    };
    // The node follows from the offset to the lower corner divided by the node size. For (10.1,
    // 5.4) that is 1.1 / 0.5 = 2.2 and 0.9 / 0.5 = 1.8, so node (2, 1).
    const Case cases[] = {
        {{9.3f, 4.6f, 0}, 0, 0},     {{10.1f, 5.4f, 0}, 2, 1},
        {{10.0f, 5.0f, 0}, 2, 1},                                // on a corner: upper cell
        {{-50.0f, 100.0f, 0}, 0, 1}, {{50.0f, -3.0f, 0}, 3, 0},  // outside: border node
    };
    for (const Case& c : cases) {
        engine::NearestNode n = g.GetNearest(c.point);
        ASSERT_TRUE(n.found);
        EXPECT_EQ(n.x, c.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(n.y, c.y) << c.point.x << "," << c.point.y;
        // Indices run along x first, with four nodes to a row.
        EXPECT_EQ(n.index, c.y * 4 + c.x);
        EXPECT_EQ(n.position, g.NodePosition(c.x, c.y));
    }

    // Re-centring takes effect when the transform is updated, not before.
    g.SetCenter({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(g.NodePosition(0, 0), Vec3(9.25f, 4.75f, 0.0f));
    g.UpdateTransform();
    EXPECT_EQ(g.NodePosition(0, 0), Vec3(-0.75f, -0.25f, 0.0f));
}

TEST(GridGraph, ScanAsksTheProbeAtEveryNodeCentre) {
    GridGraph g;
    g.SetDimensions(8, 6, 0.5f);
    // Puts the lower corner of the 4 x 3 area on the origin, so node (x, y) has its centre at
    // (0.5x + 0.25, 0.5y + 0.25).
    g.SetCenter({2.0f, 1.5f, 0.0f});
    g.SetCollision(0.2f, (1u << 9) | (1u << 11));
    std::vector<Vec2> asked;
    // A round obstacle of radius 0.6 around (3, 2).
    g.SetObstacleProbe([&](Vec2 p, float r, uint32_t mask) {
        // The radius and the layer mask must reach the probe unchanged.
        EXPECT_FLOAT_EQ(r, 0.2f);
        EXPECT_EQ(mask, (1u << 9) | (1u << 11));
        asked.push_back(p);
        // True means blocked. The node's own radius is added to the obstacle's, so centres closer
        // than 0.8 are blocked.
        return Vec2::Distance(p, {3.0f, 2.0f}) < 0.6f + r;
    });
    g.Scan();
    // 8 x 6 nodes, asked once per node.
    ASSERT_EQ(asked.size(), 48u);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            Vec3 p = g.NodePosition(x, y);
            // Node (4, 3) at (2.25, 1.75) is 0.79 from the obstacle's middle and is blocked; node
            // (3, 3), one to the left, is 1.27 away and stays free.
            EXPECT_EQ(g.IsWalkable(x, y), Vec2::Distance({p.x, p.y}, {3.0f, 2.0f}) >= 0.8f) << x << "," << y;
        }
    // GetNearest does not look for a free node: it returns the blocked one and says so in
    // walkable.
    EXPECT_FALSE(g.GetNearest({3.0f, 2.0f, 0.0f}).walkable);

    // Moved away from the obstacle and rescanned, every node is free again.
    g.SetCenter({20.0f, 20.0f, 0.0f});
    // Scan has to take up the new centre by itself, as UpdateTransform is not called here. Probing
    // the old positions would block nodes again.
    g.Scan();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_TRUE(g.IsWalkable(x, y));

    // Without obstacle layers nothing can block, so the probe is not asked.
    asked.clear();
    g.SetCollision(0.2f, 0u);
    g.Scan();
    EXPECT_TRUE(asked.empty());
}

TEST(GridGraph, NearestWalkableNodeOfAPointInsideAWall) {
    GridGraph g = MakeGraph({
        "......",
        ".####.",
        ".####.",
        "......",
    });
    // (2.2, 2.4) lies in node (2, 2), deep in the wall; the nearest open centres are one row up
    // (2.5, 3.5) at distance ~1.14 and the left column (0.5, 2.5) at ~1.70.
    struct Case {
        Vec3 point;
        int x, y;
    };
    // The distance counts from the point, not from the centre of its node. (1.2, 1.6) is 0.71 from
    // the centre of (0, 1) but 1.14 from that of (1, 0). The last point is already on a free node
    // and stays there.
    const Case cases[] = {
        {{2.2f, 2.4f, 0}, 2, 3},
        {{1.2f, 1.6f, 0}, 0, 1},
        {{3.8f, 1.3f, 0}, 3, 0},
        {{0.5f, 0.5f, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        engine::NearestNode n = g.GetNearestWalkable(c.point);
        ASSERT_TRUE(n.found);
        EXPECT_TRUE(n.walkable);
        EXPECT_EQ(n.x, c.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(n.y, c.y) << c.point.x << "," << c.point.y;
    }
    engine::NearestNode inWall = g.GetNearest({2.2f, 2.4f, 0});
    EXPECT_TRUE(inWall.found);
    EXPECT_FALSE(inWall.walkable);

    // Equal distances: the lower node index wins. (1.5, 2.0) is on the boundary between the wall
    // nodes (1, 1) and (1, 2); nodes (0, 1) and (0, 2) are equally near.
    engine::NearestNode tie = g.GetNearestWalkable({1.5f, 2.0f, 0});
    // Both candidates are 1.12 away; their indices are 6 and 12, so (0, 1) is chosen.
    EXPECT_EQ(tie.x, 0);
    EXPECT_EQ(tie.y, 1);

    GridGraph solid = MakeGraph({"##", "##"});
    // With no free node anywhere the search has to end and report that nothing was found.
    EXPECT_FALSE(solid.GetNearestWalkable({1, 1, 0}).found);
}

TEST(GridGraph, RoutesBetweenWorldPoints) {
    GridGraph g = MakeGraph({
        "........",
        ".######.",
        "........",
    });
    Path p;
    g.FindPath({0.5f, 0.5f, 0}, {7.2f, 0.8f, 0}, p);
    ASSERT_FALSE(p.error) << p.errorLog;
    EXPECT_TRUE(p.errorLog.empty());
    // The length counts steps between nodes, seven here, and not the distance to the exact end
    // points.
    EXPECT_FLOAT_EQ(p.length, 7.0f);
    // Seven steps pass eight nodes. The requested points stand in for the first and last centres,
    // and the nodes between keep theirs.
    ASSERT_EQ(p.vectorPath.size(), 8u);
    EXPECT_EQ(p.vectorPath.front(), Vec3(0.5f, 0.5f, 0));
    EXPECT_EQ(p.vectorPath.back(), Vec3(7.2f, 0.8f, 0)) << "the exact end point when it lies on a free node";
    for (size_t i = 1; i + 1 < p.vectorPath.size(); ++i) EXPECT_EQ(p.vectorPath[i], Vec3(i + 0.5f, 0.5f, 0));

    // A start inside the wall moves to the nearest free node; the route then leaves from there.
    g.FindPath({3.4f, 1.4f, 0}, {3.5f, 2.5f, 0}, p);
    ASSERT_FALSE(p.error) << p.errorLog;
    EXPECT_EQ(p.vectorPath.front(), Vec3(3.4f, 1.0f, 0)) << "closest point of the snapped node";
    EXPECT_EQ(p.vectorPath.back(), Vec3(3.5f, 2.5f, 0));
    EXPECT_FLOAT_EQ(p.length, 8.0f) << "round the wall end: diagonals there would cut its corners";

    // The same node at both ends: the two points, nothing between.
    g.FindPath({0.2f, 2.2f, 0}, {0.7f, 2.9f, 0}, p);
    ASSERT_FALSE(p.error);
    // Passing through the node's centre would send a follower on a detour, so it must not appear.
    EXPECT_EQ(p.vectorPath, (std::vector<Vec3>{{0.2f, 2.2f, 0}, {0.7f, 2.9f, 0}}));
}

TEST(GridGraph, FailedRequestsReportAnError) {
    GridGraph split = MakeGraph({
        "...#...",
        "...#...",
    });
    Path p;
    // A leftover point from an earlier result: a failed request must clear it, or a follower could
    // walk a stale route.
    p.vectorPath.push_back({1, 1, 1});
    split.FindPath({0.5f, 0.5f, 0}, {6.5f, 1.5f, 0}, p);
    EXPECT_TRUE(p.error);
    EXPECT_TRUE(p.vectorPath.empty());
    EXPECT_EQ(p.errorLog, "no route from node (0, 0) to node (6, 1)");

    GridGraph unscanned;
    unscanned.FindPath({0, 0, 0}, {1, 1, 0}, p);
    EXPECT_TRUE(p.error);

    GridGraph solid = MakeGraph({"##", "##"});
    // Neither end has a free node to snap to, so the request fails before there is anything to
    // route between.
    solid.FindPath({0.5f, 0.5f, 0}, {1.5f, 1.5f, 0}, p);
    EXPECT_TRUE(p.error);

    engine::LogCapture log;
    split.FindPath({kNaN, 0.5f, 0}, {1.5f, 1.5f, 0}, p);
    EXPECT_TRUE(p.error);
    split.FindPath({0.5f, 0.5f, 0}, {1.5f, std::numeric_limits<float>::infinity(), 0}, p);
    EXPECT_TRUE(p.error);
    // One message for each of the two requests, whether the bad value is in the start or in the
    // end.
    EXPECT_EQ(log.Count("not finite"), 2);
}

TEST(GridGraph, BadSettingsAreRefusedAndTheOldOnesKept) {
    GridGraph g;
    ASSERT_TRUE(g.SetDimensions(10, 12, 0.5f));
    ASSERT_TRUE(g.SetCollision(0.3f, 4u));
    ASSERT_TRUE(g.SetCenter({1, 2, 0}));
    // Capturing begins after the valid settings, so the line count below covers the refusals
    // alone.
    engine::LogCapture log;
    struct Dim {
        int w, d;
        float size;
    };
    // The last entry has valid numbers one by one, but 25 million nodes together are refused.
    const Dim bad[] = {{0, 5, 1.0f},
                       {5, 0, 1.0f},
                       {-4, 5, 1.0f},
                       {5, 5, 0.0f},
                       {5, 5, -1.0f},
                       {5, 5, kNaN},
                       {5, 5, std::numeric_limits<float>::infinity()},
                       {5000, 5000, 1.0f}};
    for (const Dim& b : bad)
        EXPECT_FALSE(g.SetDimensions(b.w, b.d, b.size)) << b.w << " " << b.d << " " << b.size;
    EXPECT_FALSE(g.SetCollision(0.0f, 1u));
    EXPECT_FALSE(g.SetCollision(-0.5f, 1u));
    EXPECT_FALSE(g.SetCollision(kNaN, 1u));
    EXPECT_FALSE(g.SetCenter({kNaN, 0, 0}));
    EXPECT_FALSE(g.SetCenter({0, 0, std::numeric_limits<float>::infinity()}));
    // Eight bad dimensions, three bad radii and two bad centres: thirteen refusals with exactly
    // one line each.
    EXPECT_EQ(log.Lines().size(), std::size(bad) + 5u) << "each refusal is logged";
    EXPECT_EQ(g.width(), 10);
    EXPECT_EQ(g.depth(), 12);
    EXPECT_FLOAT_EQ(g.nodeSize(), 0.5f);
    EXPECT_FLOAT_EQ(g.collisionRadius(), 0.3f);
    EXPECT_EQ(g.obstacleLayers(), 4u);
    EXPECT_EQ(g.center(), Vec3(1, 2, 0));
    EXPECT_FALSE(g.GetNearest({kNaN, 0, 0}).found);
}

TEST(GridGraph, WarmQueriesAllocateNothing) {
    for (engine::RouteMethod method : {engine::RouteMethod::AStar, engine::RouteMethod::JumpPoints,
                                       engine::RouteMethod::JumpDistances, engine::RouteMethod::Auto}) {
        const char* name = engine::RoutePlanner::MethodName(method);
        GridGraph g;
        g.SetRouteMethod(method);
        g.SetDimensions(40, 40, 0.5f);
        g.Scan();
        for (int i = 0; i < 40; ++i)
            if (i != 20) g.SetNodeWalkable(20, i, false);              // a wall with one gap
        for (int i = 0; i < 40; ++i) g.SetNodeWalkable(30, i, false);  // and one without
        // Built before any count is read, because growing this vector allocates too.
        std::vector<std::pair<Vec3, Vec3>> requests;
        for (int i = 0; i < 30; ++i)
            requests.push_back(
                {{-9.0f + 0.3f * i, -9.0f + 0.5f * i, 0}, {9.5f - 0.2f * i, 8.0f - 0.6f * i, 0}});
        // One Path serves all the requests, so its buffers are warm as well.
        Path p;
        const long cold = navtest::AllocationCount();
        for (auto& [a, b] : requests) g.FindPath(a, b, p);
        // Guards the zero expected below: if the counting operators were not in use, that check
        // would pass without proving anything.
        ASSERT_GT(navtest::AllocationCount(), cold)
            << name << ": the counter sees the first queries grow their buffers";
        int failures = 0;
        const long before = navtest::AllocationCount();
        for (auto& [a, b] : requests) {
            g.FindPath(a, b, p);
            // Tallied in a plain int, since a test message built inside the measured stretch could
            // allocate and be counted.
            failures += p.error ? 1 : 0;
        }
        EXPECT_EQ(navtest::AllocationCount() - before, 0) << name;
        EXPECT_GT(failures, 0) << name << ": failing queries are part of the warm set";
        // Some requests must also succeed, so that found routes are measured and not just
        // failures.
        EXPECT_LT(failures, 30) << name;

        // A rescan of the same size rebuilds the tables in place.
        g.SetNodeWalkable(20, 20, false);
        g.SetNodeWalkable(20, 21, true);
        g.FindPath(requests[0].first, requests[0].second, p);
        // The gap has moved from row 20 to row 21, and one request has already run on the changed
        // grid when the count is read.
        const long rescanned = navtest::AllocationCount();
        for (auto& [a, b] : requests) g.FindPath(a, b, p);
        EXPECT_EQ(navtest::AllocationCount() - rescanned, 0) << name << " after an edit";
    }
}

TEST(GridGraph, EveryMethodGivesEveryNodeOfARouteOfTheSameLength) {
    GridGraph g = MakeGraph({
        "..........",
        ".########.",
        ".#......#.",
        ".#.####.#.",
        "...#......",
        "####..####",
    });
    // Both ends are node centres, so using the exact points changes neither a step nor the total.
    // The shortest way is one diagonal and eight straight steps along the right edge, about 9.41.
    const Vec3 from{4.5f, 0.5f, 0}, to{9.5f, 5.5f, 0};
    float length = -1.0f;
    for (engine::RouteMethod method : {engine::RouteMethod::AStar, engine::RouteMethod::JumpPoints,
                                       engine::RouteMethod::JumpDistances, engine::RouteMethod::Auto}) {
        const char* name = engine::RoutePlanner::MethodName(method);
        g.SetRouteMethod(method);
        Path p;
        g.FindPath(from, to, p);
        ASSERT_FALSE(p.error) << name << ": " << p.errorLog;
        // The first method, A*, sets the length that the others have to match; -1 means not set
        // yet.
        if (length < 0) length = p.length;
        EXPECT_FLOAT_EQ(p.length, length) << name;
        // Waypoints one step apart: followers get every node, whatever the search.
        float walked = 0.0f;
        for (size_t i = 1; i < p.vectorPath.size(); ++i) {
            const float d = Vec2::Distance(Vec2(p.vectorPath[i - 1]), Vec2(p.vectorPath[i]));
            // Just above the square root of two, the longest single step. Leaving out a node on a
            // straight run would give 2.
            EXPECT_LE(d, 1.4143f) << name << " step " << i;
            walked += d;
        }
        EXPECT_NEAR(walked, length, 1e-3f) << name;
        EXPECT_EQ(p.vectorPath.front(), from) << name;
        EXPECT_EQ(p.vectorPath.back(), to) << name;
    }
}
