#include "engine/nav/RoutePlanner.h"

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
    if (_chosenFor == _grid.Revision() || _grid.Width() == 0) return _chosen;
    _chosenFor = _grid.Revision();
    // Jump points beat A* on every grid measured, open or noisy; the precomputed distances pay on
    // open ground, where scans run long, and lose on noisy ground, where the tables miss the cache.
    _jps.SetJumpDistances(false);
    _jps.Prepare(_grid);
    const double stops = _jps.StopShare();
    _chosen = stops < kTableStopShare ? RouteMethod::JumpDistances : RouteMethod::JumpPoints;
    // Once per grid (a new size, or a new pick after a rescan), not per query.
    if ((_chosen != _logged || _grid.Width() != _loggedWidth || _grid.Height() != _loggedHeight) &&
        Log::Enabled(LogLevel::Trace)) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "RoutePlanner: %s for the %d x %d grid (scans stop at %.0f%% of its open cells)",
                      _chosen == RouteMethod::JumpDistances ? "jump distances" : "jump points", _grid.Width(),
                      _grid.Height(), 100.0 * stops);
        Log::Trace(line);
    }
    _logged = _chosen;
    _loggedWidth = _grid.Width();
    _loggedHeight = _grid.Height();
    return _chosen;
}

bool RoutePlanner::Find(int startCell, int goalCell) {
    const RouteMethod method = Resolve();
    _usedJumpPoints = method != RouteMethod::AStar;
    _jps.SetJumpDistances(method == RouteMethod::JumpDistances);
    return _usedJumpPoints ? _jps.Find(_grid, startCell, goalCell) : _grid.Find(startCell, goalCell);
}

}  // namespace engine
