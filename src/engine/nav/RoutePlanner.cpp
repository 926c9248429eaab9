#include "engine/nav/RoutePlanner.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

const char* RoutePlanner::MethodName(RouteMethod method) {
    switch (method) {
        case RouteMethod::AStar: return "astar";
        case RouteMethod::JumpPoints: return "jps";
        case RouteMethod::Auto: return "auto";
    }
    return "auto";
}

bool RoutePlanner::ParseMethod(std::string_view text, RouteMethod& out) {
    for (RouteMethod m : {RouteMethod::AStar, RouteMethod::JumpPoints, RouteMethod::Auto})
        if (text == MethodName(m)) {
            out = m;
            return true;
        }
    return false;
}

RouteMethod RoutePlanner::Resolve() {
    if (_method != RouteMethod::Auto) return _method;
    if (_chosenFor != _grid.Revision()) {
        _chosenFor = _grid.Revision();
        _chosen = RouteMethod::JumpPoints;
        // Once per grid (a new size, or a new pick after a rescan), not per query.
        if ((_chosen != _logged || _grid.Width() != _loggedWidth || _grid.Height() != _loggedHeight) &&
            Log::Enabled(LogLevel::Trace)) {
            Log::Trace(std::string("RoutePlanner: ") + (_chosen == RouteMethod::JumpPoints ? "jump points" : "A*") +
                       " for the " + std::to_string(_grid.Width()) + " x " + std::to_string(_grid.Height()) +
                       " grid");
        }
        _logged = _chosen;
        _loggedWidth = _grid.Width();
        _loggedHeight = _grid.Height();
    }
    return _chosen;
}

bool RoutePlanner::Find(int startCell, int goalCell) {
    _usedJumpPoints = Resolve() == RouteMethod::JumpPoints;
    return _usedJumpPoints ? _jps.Find(_grid, startCell, goalCell) : _grid.Find(startCell, goalCell);
}

}  // namespace engine
