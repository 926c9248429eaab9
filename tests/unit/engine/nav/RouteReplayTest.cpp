#include <gtest/gtest.h>

#include <vector>

#include "GridFixture.h"
#include "engine/nav/RoutePlanner.h"

using engine::RouteMethod;
using engine::RoutePlanner;
using namespace navtest;

// The automatic pick may switch from jump points to jump distances part way (on the time the searches
// take); a replayed run must still get the very same cells, not only a route of the same length.
TEST(RouteReplay, JumpPointsAndJumpDistancesGiveTheSameCells) {
    for (double density : {0.1, 0.3}) {
        Grid g = RandomGrid(64, 64, density, 7);
        RoutePlanner scan, table;
        scan.SetMethod(RouteMethod::JumpPoints);
        table.SetMethod(RouteMethod::JumpDistances);
        Load(scan.grid(), g);
        Load(table.grid(), g);
        for (int q = 0; q < 300; ++q) {
            const int a = (q * 977) % 4096, b = (q * 1531 + 17) % 4096;
            const bool found = scan.Find(a, b);
            ASSERT_EQ(table.Find(a, b), found) << q;
            if (!found) continue;
            const std::vector<int> x(scan.Route().begin(), scan.Route().end());
            const std::vector<int> y(table.Route().begin(), table.Route().end());
            ASSERT_EQ(x, y) << "query " << q << " density " << density;
        }
    }
}
