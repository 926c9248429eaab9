#pragma once
#include <string>
#include <vector>

#include "engine/core/Vec3.h"

namespace engine {

/// The answer to one route request.
struct Path {
    /// True when no route was found (or the request was refused); vectorPath is then empty.
    bool error = true;
    /// Why the route failed, for the log; empty on success.
    std::string errorLog;
    /// Waypoints from near the start to near the end, in world units (z is the graph's centre z): the
    /// start and end points (clamped into their nodes) and the centre of every node between, whichever
    /// search found the route, so followers steer node by node along it.
    std::vector<Vec3> vectorPath;
    /// Route cost in world units along the grid (sum of the steps between node centres).
    float length = 0.0f;
};

}  // namespace engine
