#pragma once
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Path.h"
#include "engine/physics/Bounds.h"

/// The bot's picture of the walls around it: a grid over an area, walls as the physics sees them, with
/// the openings the adventurer can walk through (door leaves that swing open) cut free. Routes over it
/// and steers along the route.
class BotMap {
  public:
    /// Scans the area (nodeSize cells, clearance of the adventurer's radius) for colliders in
    /// `wallMask`, then frees every cell inside `openings`.
    void Scan(engine::Bounds area, float nodeSize, float clearance, uint32_t wallMask,
              const std::vector<engine::Bounds>& openings);
    bool Covers(engine::Vec2 point) const;
    const engine::Bounds& area() const { return _area; }
    bool scanned() const { return _scanned; }

    /// The direction to walk from `from` toward `to` along a route (re-planned when the goal moved or
    /// `replan` is set); zero when there is no route or the goal is reached within `reach`.
    engine::Vec2 Steer(engine::Vec2 from, engine::Vec2 to, float reach, bool replan);
    /// The route last planned (for tests and pictures).
    const engine::Path& route() const { return _path; }

    engine::GridGraph& graph() { return _graph; }

  private:
    engine::GridGraph _graph;
    engine::Bounds _area;
    bool _scanned = false;
    engine::Path _path;
    engine::Vec2 _goal{1e9f, 1e9f};
    size_t _next = 0;
};
