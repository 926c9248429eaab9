/*
 * Answers each route query with the method set, or under Auto with one picked for the current
 * grid. Resolve makes that pick once per grid revision: it starts on jump points and judges
 * whether precomputed distances could pay. Find then runs the search and, while they could pay,
 * adds up query time until it reaches the estimated build cost and builds them. It also notes
 * which search ran, since the header's result getters read from that one.
 */
#include "engine/nav/RoutePlanner.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

const char* RoutePlanner::MethodName(RouteMethod method) {
    switch (method) {
        case RouteMethod::AStar:
            return "astar";
        case RouteMethod::JumpPoints:
            return "jps";
        case RouteMethod::JumpDistances:
            return "jps+";
        case RouteMethod::Auto:
            return "auto";
    }
    return "auto";
}

// Matches the exact, case-sensitive spellings MethodName gives, so the two cannot drift apart. On
// an unknown name out is left untouched.
bool RoutePlanner::ParseMethod(std::string_view text, RouteMethod& out) {
    for (RouteMethod m :
         {RouteMethod::AStar, RouteMethod::JumpPoints, RouteMethod::JumpDistances, RouteMethod::Auto})
        if (text == MethodName(m)) {
            out = m;
            return true;
        }
    return false;
}

RouteMethod RoutePlanner::Resolve() {
    if (_method != RouteMethod::Auto) return _method;
    // Returning early on an unchanged revision also preserves a switch to jump distances that Find
    // has made.
    if (_chosenFor == _grid.Revision() || _grid.Width() == 0) return _chosen;
    _chosenFor = _grid.Revision();
    _chosen = RouteMethod::JumpPoints;
    _queryNanos = 0;
    _jps.SetJumpDistances(false);
    _jps.Prepare(_grid);
    const double stops = _jps.StopShare();
    const bool small = int64_t{_grid.Width()} * _grid.Height() <= kSmallGridCells;
    // A 256 x 256 grid has 65536 cells and still counts as small; a 300 x 300 one has 90000 and
    // needs a stop share below 0.4.
    _distancesPay = (stops < kOpenGroundStopShare || small) && _jps.TablesFit();
    // Room for the distances now, with the other buffers, so switching later allocates nothing.
    if (_distancesPay) _jps.ReserveJumpDistances();
    // Once per grid (a new size, or other ground after a rescan), not per query.
    if ((static_cast<int>(_distancesPay) != _loggedPays || _grid.Width() != _loggedWidth ||
         _grid.Height() != _loggedHeight) &&
        Log::Enabled(LogLevel::Trace)) {
        char line[200];
        std::snprintf(
            line, sizeof line,
            "RoutePlanner: jump points for the %d x %d grid (scans stop at %.0f%% of its open cells%s)",
            _grid.Width(), _grid.Height(), 100.0 * stops,
            _distancesPay ? "; jump distances once its queries have taken as long as building them" : "");
        Log::Trace(line);
    }
    // Recorded even with trace off, so enabling trace later logs nothing until the size or the
    // verdict changes.
    _loggedPays = _distancesPay ? 1 : 0;
    _loggedWidth = _grid.Width();
    _loggedHeight = _grid.Height();
    return _chosen;
}

bool RoutePlanner::Find(int startCell, int goalCell) {
    const RouteMethod method = Resolve();
    _usedJumpPoints = method != RouteMethod::AStar;
    _jps.SetJumpDistances(method == RouteMethod::JumpDistances);
    if (method == RouteMethod::AStar) return _grid.Find(startCell, goalCell);
    const bool renting = _method == RouteMethod::Auto && _distancesPay && method == RouteMethod::JumpPoints;
    if (!renting) return _jps.Find(_grid, startCell, goalCell);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point t0 = Clock::now();
    const bool found = _jps.Find(_grid, startCell, goalCell);
    const Clock::time_point t1 = Clock::now();
    _queryNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count();
    const double cells = static_cast<double>(_grid.Width()) * _grid.Height();
    // At the initial 25 ns per cell, a 100 x 100 grid switches after 250000 ns of queries. The
    // measured build time then replaces that estimate for later revisions.
    if (static_cast<double>(_queryNanos) >= _buildNanosPerCell * cells) {
        _chosen = RouteMethod::JumpDistances;
        _jps.SetJumpDistances(true);
        _jps.Prepare(_grid);
        const Clock::time_point t2 = Clock::now();
        _buildNanosPerCell =
            static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count()) /
            cells;
    }
    return found;
}

}  // namespace engine
