/*
 * Lays a grid of nodes over the world's x/y plane and answers nearest-node and route queries on
 * it. The setters only store values; Scan copies them into the live geometry, sizes the planner's
 * grid and asks the obstacle probe about each node. Queries read the live geometry and the grid's
 * own size, so a setting changed since then does not disturb them. FindPath snaps both points to
 * walkable nodes, lets the planner search by cell index and turns the cells back into world
 * points. The default probe and its two hooks are shared by all graphs.
 */
#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a probe can be installed even during another
// file's static initialisation.
GridGraph::ObstacleProbe& DefaultProbeSlot() {
    static GridGraph::ObstacleProbe probe;
    return probe;
}
std::function<void(const GridGraph::ScanArea&)>& BeforeScanSlot() {
    static std::function<void(const GridGraph::ScanArea&)> hook;
    return hook;
}
std::function<void()>& AfterScanSlot() {
    static std::function<void()> hook;
    return hook;
}

// Written into the caller's string without temporaries, so a failing warm query allocates nothing.
void SetNoRouteText(std::string& out, const NearestNode& a, const NearestNode& b) {
    // The fixed text takes 36 characters and four 32-bit numbers at most 11 each, 80 in all, so
    // the message is not cut and `len` matches what was written.
    char buf[96];
    int len =
        std::snprintf(buf, sizeof buf, "no route from node (%d, %d) to node (%d, %d)", a.x, a.y, b.x, b.y);
    // snprintf reports an error as a negative number, which would turn into a huge size; it
    // becomes an empty text instead.
    out.assign(buf, static_cast<size_t>(std::max(len, 0)));
}
}  // namespace

// Replaces all three together. A hook left out is emptied, so hooks of an earlier probe do not run
// around the new one.
void GridGraph::SetDefaultObstacleProbe(ObstacleProbe probe, std::function<void(const ScanArea&)> beforeScan,
                                        std::function<void()> afterScan) {
    DefaultProbeSlot() = std::move(probe);
    BeforeScanSlot() = std::move(beforeScan);
    AfterScanSlot() = std::move(afterScan);
}
const GridGraph::ObstacleProbe& GridGraph::DefaultObstacleProbe() {
    return DefaultProbeSlot();
}

bool GridGraph::SetCenter(Vec3 center) {
    if (!center.IsFinite()) {
        Log::Warning("GridGraph: centre must be a finite point; ignored");
        return false;
    }
    _center = center;
    return true;
}

bool GridGraph::SetDimensions(int width, int depth, float nodeSize) {
    // Writing !(nodeSize > 0) also refuses NaN, for which every comparison is false. The product
    // is taken in 64 bits because 65536 x 65536 would overflow an int; 2048 x 2048 just reaches
    // kMaxNodes.
    if (width < 1 || depth < 1 || !(nodeSize > 0.0f) || !std::isfinite(nodeSize) ||
        static_cast<int64_t>(width) * depth > kMaxNodes) {
        Log::Warning("GridGraph: size " + std::to_string(width) + " x " + std::to_string(depth) +
                     " nodes of " + std::to_string(nodeSize) + " refused (positive, at most " +
                     std::to_string(kMaxNodes) + " nodes)");
        return false;
    }
    _width = width;
    _depth = depth;
    _nodeSize = nodeSize;
    return true;
}

// A layer mask of 0 is accepted and means that Scan tests nothing and leaves every node walkable.
bool GridGraph::SetCollision(float collisionRadius, uint32_t obstacleLayers) {
    if (!(collisionRadius > 0.0f) || !std::isfinite(collisionRadius)) {
        Log::Warning("GridGraph: collision radius " + std::to_string(collisionRadius) +
                     " refused (must be positive)");
        return false;
    }
    _collisionRadius = collisionRadius;
    _obstacleLayers = obstacleLayers;
    return true;
}

void GridGraph::UpdateTransform() {
    _liveCenter = _center;
    _liveNodeSize = _nodeSize;
}

void GridGraph::Scan() {
    UpdateTransform();
    // Resizing only on a change lets a rescan of the same size keep its buffers; the loop below
    // sets every cell anyway.
    if (_planner.grid().Width() != _width || _planner.grid().Height() != _depth)
        _planner.grid().Resize(_width, _depth);
    const ObstacleProbe& probe = _probe ? _probe : DefaultObstacleProbe();
    if (!probe && _obstacleLayers != 0) Log::Warning("GridGraph: no obstacle probe; every node is walkable");
    const bool test = probe && _obstacleLayers != 0;
    // The hooks prepare the default probe, so a graph with its own probe does not run them.
    const bool bracket = test && !_probe;
    if (bracket && BeforeScanSlot()) {
        // NodePosition reads the live geometry and the grid size, so this has to come after
        // UpdateTransform and Resize.
        const Vec3 lo = NodePosition(0, 0), hi = NodePosition(_width - 1, _depth - 1);
        BeforeScanSlot()(ScanArea{{lo.x, lo.y}, {hi.x, hi.y}, _collisionRadius, _obstacleLayers});
    }
    for (int y = 0; y < _depth; ++y) {
        for (int x = 0; x < _width; ++x) {
            bool blocked = false;
            if (test) {
                Vec3 p = NodePosition(x, y);
                blocked = probe(Vec2{p.x, p.y}, _collisionRadius, _obstacleLayers);
            }
            _planner.grid().SetWalkable(x, y, !blocked);
        }
    }
    if (bracket && AfterScanSlot()) AfterScanSlot()();
}

// The half node moves from a cell's corner to its centre, and the half width centres the grid.
// With 4 columns of size 1 around x = 0 the centres are -1.5, -0.5, 0.5 and 1.5.
Vec3 GridGraph::NodePosition(int x, int y) const {
    const int w = _planner.grid().Width(), d = _planner.grid().Height();
    return {_liveCenter.x + (static_cast<float>(x) + 0.5f - 0.5f * static_cast<float>(w)) * _liveNodeSize,
            _liveCenter.y + (static_cast<float>(y) + 0.5f - 0.5f * static_cast<float>(d)) * _liveNodeSize,
            _liveCenter.z};
}

NearestNode GridGraph::GetNearest(Vec3 point) const {
    NearestNode n;
    const int w = _planner.grid().Width(), d = _planner.grid().Height();
    // Width 0 means never scanned. A NaN must not get past here, as converting it to int below is
    // undefined.
    if (w == 0 || !point.IsFinite()) return n;
    // Cell coordinates in node units, with node centres at integers.
    const double u = (static_cast<double>(point.x) - _liveCenter.x) / _liveNodeSize + 0.5 * w;
    const double v = (static_cast<double>(point.y) - _liveCenter.y) / _liveNodeSize + 0.5 * d;
    // Column x covers u from x up to x + 1, so floor picks the cell. With 4 columns of size 1
    // around 0, point.x = 0.7 gives u = 2.7 and column 2. The clamp comes before the cast because
    // a distant point may not fit an int.
    n.x = static_cast<int>(std::clamp(std::floor(u), 0.0, static_cast<double>(w - 1)));
    n.y = static_cast<int>(std::clamp(std::floor(v), 0.0, static_cast<double>(d - 1)));
    n.found = true;
    n.index = n.y * w + n.x;
    n.position = NodePosition(n.x, n.y);
    n.walkable = _planner.grid().IsWalkable(n.x, n.y);
    return n;
}

// Searches square rings around the nearest node and keeps the closest walkable cell, measured from
// the point itself and not from the starting cell.
NearestNode GridGraph::GetNearestWalkable(Vec3 point) const {
    NearestNode start = GetNearest(point);
    if (!start.found || start.walkable) return start;
    const int w = _planner.grid().Width(), d = _planner.grid().Height();
    // The extra -0.5 puts node centres on whole numbers, so `consider` can subtract u from a
    // column directly.
    const double u = (static_cast<double>(point.x) - _liveCenter.x) / _liveNodeSize + 0.5 * w - 0.5;
    const double v = (static_cast<double>(point.y) - _liveCenter.y) / _liveNodeSize + 0.5 * d - 0.5;
    int bestIndex = -1;
    double best = 0.0;
    auto consider = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= d || !_planner.grid().IsWalkable(x, y)) return;
        double dx = x - u, dy = y - v, dist = dx * dx + dy * dy;
        int index = y * w + x;
        // Rings do not visit cells in index order, so equal distances need the explicit index test
        // to give the same answer each time.
        if (bestIndex < 0 || dist < best || (dist == best && index < bestIndex)) {
            best = dist;
            bestIndex = index;
        }
    };
    // The start cell lies inside the grid, so this many rings reach every cell from any corner.
    const int maxRing = std::max(w, d);
    // Distances are squared. With the point on a node centre and a diagonal neighbour found, best
    // is 2; at r = 2 the bound is 1.5 * 1.5 = 2.25, so the search ends. A bound equal to best goes
    // on, since a tie may have a lower index.
    for (int r = 1; r <= maxRing; ++r) {
        // The point lies within half a node of the ring's centre cell on every axis it did not
        // clamp on, so nodes of ring r are at least r - 0.5 away.
        if (bestIndex >= 0 && (r - 0.5) * (r - 0.5) > best) break;
        for (int x = start.x - r; x <= start.x + r; ++x) {
            consider(x, start.y - r);
            consider(x, start.y + r);
        }
        // The rows above already covered the corners, so the columns leave them out.
        for (int y = start.y - r + 1; y <= start.y + r - 1; ++y) {
            consider(start.x - r, y);
            consider(start.x + r, y);
        }
    }
    NearestNode n;
    if (bestIndex < 0) return n;
    n.found = true;
    n.x = bestIndex % w;
    n.y = bestIndex / w;
    n.index = bestIndex;
    n.position = NodePosition(n.x, n.y);
    n.walkable = true;
    return n;
}

// Keeps a point inside the node's square as it is and moves one outside to the square's edge; z
// comes from the node.
Vec3 GridGraph::ClosestOnNode(Vec3 point, const NearestNode& node) const {
    const float half = 0.5f * _liveNodeSize;
    return {std::clamp(point.x, node.position.x - half, node.position.x + half),
            std::clamp(point.y, node.position.y - half, node.position.y + half), node.position.z};
}

void GridGraph::FindPath(Vec3 start, Vec3 end, Path& out) {
    // Failure is assumed until the last line, so each early return leaves a consistent failed
    // path.
    out.error = true;
    out.errorLog.clear();
    out.vectorPath.clear();
    out.length = 0.0f;
    if (!IsScanned()) {
        out.errorLog = "the grid graph has not been scanned";
        return;
    }
    if (!start.IsFinite() || !end.IsFinite()) {
        Log::Warning("GridGraph: route request with a point that is not finite; refused");
        out.errorLog = "start or end is not a finite point";
        return;
    }
    NearestNode s = GetNearestWalkable(start);
    NearestNode e = GetNearestWalkable(end);
    // The grid is scanned and both points are finite by now, so a miss can only mean that no node
    // is walkable.
    if (!s.walkable || !e.walkable) {
        out.errorLog = "the grid graph has no walkable node";
        return;
    }
    if (!_planner.Find(s.index, e.index)) {
        SetNoRouteText(out.errorLog, s, e);
        return;
    }
    std::span<const int> route = _planner.Route();
    const int w = _planner.grid().Width();
    // The clamped start and end stand in for the centres of the first and last cells. A route of 5
    // cells gives 5 waypoints; a route of one cell still gives two, start and end.
    out.vectorPath.push_back(ClosestOnNode(start, s));
    for (size_t i = 1; i + 1 < route.size(); ++i)
        out.vectorPath.push_back(NodePosition(route[i] % w, route[i] / w));
    out.vectorPath.push_back(ClosestOnNode(end, e));
    // The planner sees only cells, so this runs from node centre to node centre and leaves out the
    // offsets of the real start and end.
    out.length = static_cast<float>(_planner.Length() * _liveNodeSize);
    out.error = false;
}

}  // namespace engine
