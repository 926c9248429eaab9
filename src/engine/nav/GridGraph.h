#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/nav/Path.h"
#include "engine/nav/RoutePlanner.h"

namespace engine {

/// The node of a grid graph nearest to a point.
struct NearestNode {
    bool found = false;  ///< false when the graph has no nodes (never scanned) or the point was not finite
    int x = -1, y = -1;  ///< node column and row; row 0 is the bottom (lowest world y)
    int index = -1;      ///< y * width + x
    Vec3 position;       ///< node centre in world units
    bool walkable = false;
};

/// A grid of square nodes in the world's x/y plane, centred on `center`: width x depth nodes of
/// nodeSize units. A node is walkable when no collider of the obstacle layers overlaps a circle of
/// collisionRadius at its centre. Routes use 8 neighbours without cutting corners.
/// Settings take effect at the next UpdateTransform (centre, node size) or Scan (everything).
class GridGraph {
  public:
    /// "Is a circle of this radius at this point blocked by a collider in these layers?"
    using ObstacleProbe = std::function<bool(Vec2 point, float radius, uint32_t layerMask)>;
    /// What one Scan will ask about: every probe lies in [min, max] with this radius and mask.
    struct ScanArea {
        Vec2 min, max;
        float radius;
        uint32_t layerMask;
    };
    /// Most nodes a graph may have; larger sizes are refused.
    static constexpr int kMaxNodes = 1 << 22;

    /// The probe every graph's Scan uses unless it has its own. `beforeScan` and `afterScan`, when set,
    /// bracket each Scan that uses it (so the probe may prepare for the area). The physics module
    /// installs all three.
    static void SetDefaultObstacleProbe(ObstacleProbe probe,
                                        std::function<void(const ScanArea&)> beforeScan = {},
                                        std::function<void()> afterScan = {});
    static const ObstacleProbe& DefaultObstacleProbe();
    /// A probe for this graph only (tests, tools); an empty one falls back to the default.
    void SetObstacleProbe(ObstacleProbe probe) { _probe = std::move(probe); }

    /// Settings. Each refuses bad values (not finite, sizes or radius not positive, more than
    /// kMaxNodes nodes) with a logged warning and returns false, keeping the previous value.
    bool SetCenter(Vec3 center);
    bool SetDimensions(int width, int depth, float nodeSize);
    bool SetCollision(float collisionRadius, uint32_t obstacleLayers);
    Vec3 center() const { return _center; }
    int width() const { return _width; }
    int depth() const { return _depth; }
    float nodeSize() const { return _nodeSize; }
    float collisionRadius() const { return _collisionRadius; }
    uint32_t obstacleLayers() const { return _obstacleLayers; }

    /// Moves the nodes to the current centre and node size; walkability stays as last scanned.
    void UpdateTransform();
    /// Rebuilds the nodes from the settings and tests each against the obstacle probe. With no probe
    /// at all every node is walkable (a warning is logged).
    void Scan();
    bool IsScanned() const { return _planner.grid().Width() > 0; }

    /// Nodes as last scanned. Queries outside the grid answer false / not found.
    int NodeCountX() const { return _planner.grid().Width(); }
    int NodeCountY() const { return _planner.grid().Height(); }
    bool IsWalkable(int x, int y) const { return _planner.grid().IsWalkable(x, y); }
    /// Overrides one node's walkability until the next Scan.
    void SetNodeWalkable(int x, int y, bool walkable) { _planner.grid().SetWalkable(x, y, walkable); }
    Vec3 NodePosition(int x, int y) const;

    /// The node whose cell holds the point (the nearest border node for a point outside the grid).
    NearestNode GetNearest(Vec3 point) const;
    /// The walkable node nearest to the point (Euclidean; ties to the lower index); not found when
    /// no node is walkable.
    NearestNode GetNearestWalkable(Vec3 point) const;

    /// How FindPath searches; Auto (the default) lets the planner pick for the grid. Every method
    /// gives a route of the same length and every cell of it as a waypoint.
    void SetRouteMethod(RouteMethod method) { _planner.SetMethod(method); }
    RouteMethod routeMethod() const { return _planner.method(); }

    /// Shortest route between two points. A start or end inside an obstacle moves to the nearest
    /// walkable node. On failure out.error is set and out.vectorPath is empty. `out` is reused:
    /// its buffers keep their capacity, so a warm query allocates nothing.
    void FindPath(Vec3 start, Vec3 end, Path& out);

  private:
    Vec3 ClosestOnNode(Vec3 point, const NearestNode& node) const;

    Vec3 _center;
    int _width = 32, _depth = 32;
    float _nodeSize = 1.0f;
    float _collisionRadius = 0.5f;
    uint32_t _obstacleLayers = 0;

    // Geometry the nodes currently use.
    Vec3 _liveCenter;
    float _liveNodeSize = 1.0f;

    ObstacleProbe _probe;
    RoutePlanner _planner;
};

}  // namespace engine
