#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/GridSearch.h"

namespace navtest {

inline constexpr double kSqrt2 = 1.4142135623730951;

/// A grid of cells for route tests: rows of '.' (open) and '#' (blocked); row 0 is y = 0.
struct Grid {
    int width = 0, height = 0;
    std::vector<uint8_t> open;
    bool Open(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && open[y * width + x];
    }
};

Grid FromRows(const std::vector<std::string>& rows);

/// A route query on a small grid drawn by hand, with its length worked out by hand (-1: no route).
struct HandMadeRoute {
    const char* name;
    std::vector<std::string> rows;
    int sx, sy, gx, gy;
    double length;
};
/// Corridors, diagonal gaps that must not be cut, a goal on the start, unreachable goals, goals on
/// scan lines and diagonals, and a hall wider than a word of 64 cells.
const std::vector<HandMadeRoute>& HandMadeRoutes();
/// A width x height grid with each cell blocked with the given chance.
Grid RandomGrid(int width, int height, double blockedShare, uint32_t seed);
void Load(engine::GridSearch& s, const Grid& g);

/// Relaxes every legal move until nothing improves: slow, obviously right, and independent of the
/// searches. Infinity when there is no route.
double BruteForceDistance(const Grid& g, int start, int goal);
/// Checks the route is a chain of legal moves from start to goal and returns its length (-1 if not).
double CheckedLength(const Grid& g, std::span<const int> route, int start, int goal);

}  // namespace navtest
