#include "autoplay/BotMap.h"

#include <algorithm>
#include <cmath>

namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Vec2 Unit(engine::Vec2 v) {
    const float n = std::hypot(v.x, v.y);
    return n > 1e-5f ? engine::Vec2{v.x / n, v.y / n} : engine::Vec2{};
}

}  // namespace

void BotMap::Scan(engine::Bounds area, float nodeSize, float clearance, uint32_t wallMask,
                  const std::vector<engine::Bounds>& openings) {
    // Node middles on whole multiples of the node size, whatever the area: walls stand on whole cells,
    // so a one-cell gap always has a row of nodes down its middle (an odd count keeps one on the centre).
    auto odd = [nodeSize](float size) { return std::clamp(static_cast<int>(std::ceil(size / nodeSize)) | 1, 1, 2047); };
    const int w = odd(area.size.x), d = odd(area.size.y);
    const engine::Vec3 centre{std::round(area.center.x / nodeSize) * nodeSize, std::round(area.center.y / nodeSize) * nodeSize, 0};
    _area = {centre, {static_cast<float>(w) * nodeSize, static_cast<float>(d) * nodeSize, 0}};
    _graph.SetCenter(centre);
    _graph.SetDimensions(w, d, nodeSize);
    _graph.SetCollision(clearance, wallMask);
    _graph.Scan();
    for (const engine::Bounds& o : openings) {
        const engine::NearestNode lo = _graph.GetNearest(o.min());
        const engine::NearestNode hi = _graph.GetNearest(o.max());
        if (!lo.found || !hi.found) continue;
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) _graph.SetNodeWalkable(x, y, true);
    }
    _scanned = true;
    _goal = {1e9f, 1e9f};
}

bool BotMap::Covers(engine::Vec2 point) const {
    return _scanned && _area.Contains(point);
}

engine::Vec2 BotMap::Steer(engine::Vec2 from, engine::Vec2 to, float reach, bool replan) {
    if (Distance(from, to) <= reach) return {};
    if (!_scanned) return Unit({to.x - from.x, to.y - from.y});
    if (replan || Distance(to, _goal) > 0.75f || _path.error) {
        _graph.FindPath({from.x, from.y, 0}, {to.x, to.y, 0}, _path);
        _goal = to;
        _next = 0;
    }
    if (_path.error || _path.vectorPath.empty()) return {};
    // The first waypoint not yet reached; skip those behind.
    while (_next + 1 < _path.vectorPath.size()) {
        const engine::Vec2 p{_path.vectorPath[_next].x, _path.vectorPath[_next].y};
        if (Distance(from, p) > reach) break;
        ++_next;
    }
    const engine::Vec3& p = _path.vectorPath[_next];
    return Unit({p.x - from.x, p.y - from.y});
}
