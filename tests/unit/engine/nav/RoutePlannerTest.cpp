/*
 * Checks that the route planner gives the same answers whichever search method it uses, and that
 * its automatic pick is reported sparingly. Each planner owns a grid that Load fills from a test
 * Grid; Find then takes start and goal as cell indices, row by row, and leaves its result in
 * Length and Route until the next search. The logging test is one long sequence on a single
 * planner, so its steps depend on their order and on the running count of captured lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridFixture.h"
#include "engine/core/Log.h"
#include "engine/nav/RoutePlanner.h"

using engine::RouteMethod;
using engine::RoutePlanner;
using namespace navtest;

TEST(RoutePlanner, MethodsByName) {
    for (RouteMethod m :
         {RouteMethod::AStar, RouteMethod::JumpPoints, RouteMethod::JumpDistances, RouteMethod::Auto}) {
        // Start from a value other than m, or a ParseMethod that returns true without writing its
        // result would pass.
        RouteMethod parsed = m == RouteMethod::Auto ? RouteMethod::AStar : RouteMethod::Auto;
        ASSERT_TRUE(RoutePlanner::ParseMethod(RoutePlanner::MethodName(m), parsed));
        EXPECT_EQ(parsed, m);
    }
    // A name that isn't recognised must leave the caller's value alone.
    RouteMethod kept = RouteMethod::JumpPoints;
    EXPECT_FALSE(RoutePlanner::ParseMethod("dijkstra", kept));
    EXPECT_FALSE(RoutePlanner::ParseMethod("", kept));
    EXPECT_EQ(kept, RouteMethod::JumpPoints);
}

TEST(RoutePlanner, EveryMethodAnswersAlike) {
    Grid g = RandomGrid(64, 64, 0.30, 64);
    RoutePlanner planners[4];
    const RouteMethod methods[4] = {RouteMethod::AStar, RouteMethod::JumpPoints, RouteMethod::JumpDistances,
                                    RouteMethod::Auto};
    for (int i = 0; i < 4; ++i) {
        planners[i].SetMethod(methods[i]);
        Load(planners[i].grid(), g);
    }
    for (int q = 0; q < 200; ++q) {
        // Spreads the queries over the 64 * 64 = 4096 cells in a repeatable way: q = 0 gives 0 to
        // 17, q = 5 gives 789 to 3576. Both multipliers are odd, so no start or goal cell repeats
        // within the 200 queries.
        const int a = (q * 977) % 4096, b = (q * 1531 + 17) % 4096;
        const bool found = planners[0].Find(a, b);
        const double length = planners[0].Length();
        for (int i = 1; i < 4; ++i) {
            // Pairs without a route count as well: all methods must agree that there is none.
            ASSERT_EQ(planners[i].Find(a, b), found) << RoutePlanner::MethodName(methods[i]) << " " << q;
            if (!found) continue;
            // Lengths are compared, not cells, since a grid can hold several shortest routes. The
            // tolerance absorbs rounding from adding the steps in a different order.
            EXPECT_NEAR(planners[i].Length(), length, 1e-9);
            EXPECT_NEAR(CheckedLength(g, planners[i].Route(), a, b), length, 1e-9);
        }
    }
}

TEST(RoutePlanner, TheChoiceIsLoggedOncePerGridAtTrace) {
    RoutePlanner planner;
    // Large and noisy: scans stop every few cells and the distances would not stay in cache.
    Load(planner.grid(), RandomGrid(300, 300, 0.3, 1));
    engine::LogCapture log;
    // Starts run down the diagonal and goals up the last column: q = 2 goes from 602, cell (2, 2),
    // to 89399, cell (299, 297).
    for (int q = 0; q < 10; ++q) planner.Find(q * 301, 89999 - q * 300);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Trace);
    EXPECT_NE(log.Lines()[0].text.find("jump points for the 300 x 300 grid"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_EQ(log.Lines()[0].text.find("distances"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(planner.Resolve(), RouteMethod::JumpPoints);

    // A rescan of the same grid keeps the choice quiet; a grid of another size is named again.
    planner.grid().SetWalkable(5, 5, !planner.grid().IsWalkable(5, 5));
    // The flipped cell changes the grid's contents but not its size, so this search must not add a
    // line.
    planner.Find(0, 89999);
    EXPECT_EQ(log.Lines().size(), 1u);
    Grid room = RandomGrid(20, 30, 0.0, 2);
    // A wall in column 10 from row 5 to row 24 leaves five open rows at either end, so there is
    // something to go round.
    for (int y = 5; y < 25; ++y) room.open[y * 20 + 10] = 0;
    Load(planner.grid(), room);
    planner.Find(0, 599);
    planner.Find(1, 598);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[1].text.find("jump points for the 20 x 30 grid"), std::string::npos)
        << log.Lines()[1].text;
    EXPECT_NE(log.Lines()[1].text.find("jump distances once"), std::string::npos)
        << "open ground: long jumps";
    // Scans first; the distances once the queries have paid for them, silently and with no change
    // to the routes.
    std::vector<int> route(planner.Route().begin(), planner.Route().end());
    // The switch depends on the time spent searching, so the number of queries needed can't be
    // known. The limit turns a switch that never comes into a failure below instead of an endless
    // loop.
    for (int q = 0; q < 1000000 && planner.Resolve() == RouteMethod::JumpPoints; ++q) planner.Find(1, 598);
    EXPECT_EQ(planner.Resolve(), RouteMethod::JumpDistances);
    ASSERT_TRUE(planner.Find(1, 598));
    EXPECT_EQ(std::vector<int>(planner.Route().begin(), planner.Route().end()), route);
    // Still two lines: moving on to the distances is not announced again.
    EXPECT_EQ(log.Lines().size(), 2u);

    // A fixed method is the caller's choice: nothing to log.
    RoutePlanner fixed;
    fixed.SetMethod(RouteMethod::AStar);
    Load(fixed.grid(), RandomGrid(16, 16, 0.2, 3));
    fixed.Find(0, 255);
    EXPECT_EQ(log.Lines().size(), 2u);
}
