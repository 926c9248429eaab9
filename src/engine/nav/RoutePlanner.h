#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/nav/GridSearch.h"
#include "engine/nav/JumpPointSearch.h"

namespace engine {

/// How routes are searched: A* over every cell, jump points (bit scans), jump points read from
/// precomputed jump distances, or the planner's pick for the grid.
enum class RouteMethod { AStar, JumpPoints, JumpDistances, Auto };

/// The one entry for route queries on a grid of cells: holds the grid (a GridSearch, whose cells,
/// areas and A* it shares with the jump-point search) and answers each query with the method set,
/// or under Auto with the one chosen for the grid. Every method gives routes of the same length.
///
/// Auto: jump points, which beat A* on every grid measured. On open ground (few cells stop a scan)
/// and on small grids (whose distances stay in cache) the precomputed jump distances answer faster,
/// but cost a rebuild after every rescan, so they are built once the queries on the grid since its
/// last change have taken as long as building them would (the grid then pays for them at most twice
/// over). Both ways of finding jump points give the very same routes, so the switch changes no
/// waypoint. The pick is logged once per grid at trace level.
class RoutePlanner {
  public:
    /// Grids where straight scans stop at fewer than this share of the open cells count as open
    /// ground; grids of at most kSmallGridCells cells as small.
    static constexpr double kOpenGroundStopShare = 0.4;
    static constexpr int64_t kSmallGridCells = int64_t{1} << 16;

    GridSearch& grid() { return _grid; }
    const GridSearch& grid() const { return _grid; }

    void SetMethod(RouteMethod method) { _method = method; }
    RouteMethod method() const { return _method; }
    /// The method the next query on the current grid uses (Auto resolved).
    RouteMethod Resolve();

    /// Searches from startCell to goalCell; see GridSearch::Find.
    bool Find(int startCell, int goalCell);
    /// Every cell of the last route found, start first and goal last. Transient.
    std::span<const int> Route() const { return _usedJumpPoints ? _jps.Route() : _grid.Route(); }
    /// The turning points a jump-point search expanded along the last route; empty after A*.
    std::span<const int> JumpPoints() const {
        return _usedJumpPoints ? _jps.JumpPoints() : std::span<const int>();
    }
    double Length() const { return _usedJumpPoints ? _jps.Length() : _grid.Length(); }
    /// Nodes taken off the open list by the last search.
    int Expanded() const { return _usedJumpPoints ? _jps.Expanded() : _grid.Expanded(); }

    /// "astar", "jps", "jps+", "auto".
    static const char* MethodName(RouteMethod method);
    static bool ParseMethod(std::string_view text, RouteMethod& out);

  private:
    GridSearch _grid;
    JumpPointSearch _jps;
    RouteMethod _method = RouteMethod::Auto;
    RouteMethod _chosen = RouteMethod::JumpPoints;
    uint64_t _chosenFor = ~uint64_t{0};  // grid revision the choice was made for
    bool _distancesPay = false;
    int64_t _queryNanos = 0;           // time the queries on this revision have taken by scans
    double _buildNanosPerCell = 25.0;  // what building the distances costs, as last measured
    int _loggedPays = -1, _loggedWidth = -1, _loggedHeight = -1;
    bool _usedJumpPoints = false;  // by either jump-point method
};

}  // namespace engine
