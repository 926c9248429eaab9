/*
 * Builds small grids, from drawings or from a seeded generator, and gives a slow reference answer
 * to hold the grid searches against. Load copies a grid into a search cell by cell. A query can
 * then be answered by the search and by BruteForceDistance, while CheckedLength re-measures the
 * returned route under the same move rules. Cells are passed around as indices y * width + x, and
 * a diagonal step needs both cells beside it to be open.
 */
#include "GridFixture.h"

#include <cmath>
#include <limits>
#include <random>

namespace navtest {

Grid FromRows(const std::vector<std::string>& rows) {
    Grid g;
    g.height = static_cast<int>(rows.size());
    // Needs at least one row, and rows as long as the first: cells are stored end to end, so a
    // short row would shift the ones after it.
    g.width = static_cast<int>(rows[0].size());
    for (const auto& r : rows)
        for (char c : r) g.open.push_back(c == '.' ? 1 : 0);
    return g;
}

const std::vector<HandMadeRoute>& HandMadeRoutes() {
    // Built on the first call and shared afterwards. The numbers are start x, y, then goal x, y.
    // In "room and door", one diagonal to (3, 3), two steps out to (3, 5), three along the bottom
    // row and five up the side make 10 + kSqrt2.
    static const std::vector<HandMadeRoute> routes = {
        {"open diagonal", {"....", "....", "....", "...."}, 0, 0, 3, 3, 3 * kSqrt2},
        {"goal on the start", {"...", "...", "..."}, 1, 1, 1, 1, 0.0},
        // Both corners of the diagonal are blocked: no corner cutting, so no route at all.
        {"squeezed diagonal", {".#", "#."}, 0, 0, 1, 1, -1.0},
        // One blocked corner is enough to forbid the diagonal: around it takes two steps.
        {"one blocked corner", {"..", "#."}, 0, 0, 1, 1, 2.0},
        // Each gap in the staircase is diagonal only: no corner may be cut, so no way through.
        {"diagonal gaps", {"..#...", "...#..", "#...#.", ".#...#", "..#..."}, 0, 4, 5, 0, -1.0},
        {"winding corridor", {".#.....", ".#.###.", ".#.#...", ".#.#.##", "...#..."}, 0, 0, 6, 4, 22.0},
        {"wall with a gap", {".....", "####.", ".....", ".####", "....."}, 0, 0, 0, 4, 12.0},
        {"walled off", {"..#..", "..#..", "..#.."}, 0, 1, 4, 1, -1.0},
        {"blocked goal", {"...", "..#"}, 0, 0, 2, 1, -1.0},
        {"room and door",
         {"......", ".####.", ".#..#.", ".#..#.", ".##.#.", "......"},
         2,
         2,
         0,
         0,
         10.0 + kSqrt2},
        // Goals on the line of a straight scan and on a diagonal run, past a pillar.
        {"goal on a scan line", {"........", "...#....", "........"}, 0, 1, 7, 1, 7.0 + 2 * (kSqrt2 - 1)},
        {"goal on a diagonal", {".....", ".....", ".....", ".....", "....."}, 4, 0, 0, 4, 4 * kSqrt2},
        // Wider than one word of bits, with the forced cell right after a word boundary.
        {"long hall",
         {std::string(70, '.'), std::string(64, '#') + "......", std::string(70, '.')},
         0,
         0,
         0,
         2,
         130.0},
    };
    return routes;
}

Grid RandomGrid(int width, int height, double blockedShare, uint32_t seed) {
    Grid g;
    g.width = width;
    g.height = height;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // One draw per cell in index order, so the same seed and size repeat the grid. A share of 0.0
    // blocks nothing.
    for (int i = 0; i < width * height; ++i) g.open.push_back(unit(rng) >= blockedShare ? 1 : 0);
    return g;
}

void Load(engine::GridSearch& s, const Grid& g) {
    s.Resize(g.width, g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) s.SetWalkable(x, y, g.Open(x, y));
}

double BruteForceDistance(const Grid& g, int start, int goal) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> d(g.open.size(), inf);
    // A blocked end means no route, even when start and goal are the same cell.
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
                        // The margin stops rounding differences between equally long routes from
                        // counting as progress.
                        if (nd < there - 1e-12) {
                            there = nd;
                            changed = true;
                        }
                    }
            }
    }
    return d[goal];
}

double CheckedLength(const Grid& g, std::span<const int> route, int start, int goal) {
    if (route.empty() || route.front() != start || route.back() != goal) return -1.0;
    double len = 0.0;
    for (size_t i = 1; i < route.size(); ++i) {
        int ax = route[i - 1] % g.width, ay = route[i - 1] / g.width;
        int bx = route[i] % g.width, by = route[i] / g.width;
        int dx = bx - ax, dy = by - ay;
        // Also refuses staying in place and wrapping round a row end: at width 4, going from 3 to
        // 4 gives dx = -3.
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0) || !g.Open(bx, by)) return -1.0;
        if (dx != 0 && dy != 0 && (!g.Open(ax + dx, ay) || !g.Open(ax, ay + dy))) return -1.0;
        len += (dx != 0 && dy != 0) ? kSqrt2 : 1.0;
    }
    return len;
}

}  // namespace navtest
