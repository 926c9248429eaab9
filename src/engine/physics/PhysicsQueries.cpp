/*
 * Answers ray, point, shape and circle queries against the Box2D world. Rays and overlaps call
 * Sync, let a callback struct gather the fixtures that pass the filter, then sort the hits and
 * reduce them to one per collider, so the answer does not depend on Box2D's visiting order. Circle
 * probes for solid fixtures take a shorter path with a yes or no answer. For many probes in one
 * area, BeginScan sorts the fixtures into a grid in _scan and ScanBlocked reads it. That grid
 * holds fixture pointers and boxes, so the fixtures must neither move nor be destroyed between the
 * two.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/LayerMask.h"

namespace engine {

namespace {
// Longest ray handed to Box2D; "infinite" rays are cut here.
constexpr float kMaxRay = 1.0e5f;

ColliderRecord* Rec(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

// Triggers pass just when the filter asks for them, and f.skip leaves out one collider, such as
// the caller's own.
bool Accepts(const ColliderRecord* r, const QueryFilter& f) {
    return r && r->valid && (f.layerMask & LayerMask::Bit(r->layer)) != 0 && (f.triggers || !r->trigger) &&
           r->collider != f.skip;
}

// Equal distances fall back to creation index, which gives ties a fixed order.
bool Before(const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->creationIndex() < y.collider->creationIndex();
}

// Serves both ray queries. With all set, the hits go to the list and the ray keeps its full
// length; otherwise it is cut at each accepted hit and best holds the nearest.
struct RayHits : b2RayCastCallback {
    const QueryFilter* filter;
    float length;
    bool all;
    RaycastHit2D best;
    std::vector<RaycastHit2D>* hits = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderRecord* r = Rec(f);
        // -1 tells Box2D to pass over this fixture without shortening the ray, so a rejected one
        // does not hide what lies behind it.
        if (!Accepts(r, *filter)) return -1.0f;
        RaycastHit2D h;
        h.collider = r->collider;
        h.point = {point.x, point.y};
        h.normal = {normal.x, normal.y};
        h.fraction = fraction;
        // The fraction is of the whole ray: 0.25 on a ray of length 20 is a distance of 5.
        h.distance = fraction * length;
        if (all) {
            hits->push_back(h);
            return 1.0f;
        }
        if (!best || Before(h, best)) best = h;
        // Clipping at the hit still reports later fixtures at exactly this fraction (ties).
        return fraction;
    }
};

// Colliders whose shape holds a point.
struct PointHits : b2QueryCallback {
    const QueryFilter* filter;
    b2Vec2 point;
    std::vector<ColliderRecord*>* out;
    bool ReportFixture(b2Fixture* f) override {
        ColliderRecord* r = Rec(f);
        // The tree reports fixtures by bounding box, so the exact test is still needed. A collider
        // with several pieces may be added more than once; Holding removes the repeats.
        if (Accepts(r, *filter) && f->TestPoint(point)) out->push_back(r);
        return true;
    }
};

// Gathers fixtures that overlap a shape given in world coordinates, which is why its transform is
// the identity.
struct ShapeHits : b2QueryCallback {
    const QueryFilter* filter;
    const b2Shape* shape;
    b2Transform identity;
    b2CircleShape centre;  // the query's centre as a point, for ordering
    struct Hit {
        ColliderRecord* r;
        float distance;
    };
    std::vector<Hit>* out;
    bool ReportFixture(b2Fixture* f) override {
        ColliderRecord* r = Rec(f);
        if (!Accepts(r, *filter)) return true;
        const b2Transform& xf = f->GetBody()->GetTransform();
        if (PhysicsWorld::Separation(*shape, identity, *f->GetShape(), xf) > 0.0f) return true;
        // Clamped at 0, so colliders that hold the centre tie and are ordered by serial, however
        // deep the centre lies.
        out->push_back({r, std::max(0.0f, PhysicsWorld::Separation(centre, identity, *f->GetShape(), xf))});
        return true;
    }
};

bool Solid(const ColliderRecord* r, uint32_t mask) {
    return r && r->valid && !r->trigger && (mask & LayerMask::Bit(r->layer)) != 0;
}

struct AnySolid : b2QueryCallback {
    b2Vec2 centre;
    float radius;
    uint32_t mask;
    bool found = false;
    bool ReportFixture(b2Fixture* f) override {
        if (!Solid(Rec(f), mask) || !PhysicsWorld::CircleHitsFixture(centre, radius, *f)) return true;
        found = true;
        // One hit settles the question, so returning false ends the tree query.
        return false;
    }
};

// Takes fixtures by bounding box alone; the exact test is left to ScanBlocked.
struct Collect : b2QueryCallback {
    uint32_t mask;
    std::vector<b2Fixture*>* out;
    bool ReportFixture(b2Fixture* f) override {
        if (Solid(Rec(f), mask)) out->push_back(f);
        return true;
    }
};
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& f) {
    Sync();
    const Vec2 dir = direction.Normalized();
    // An infinite distance becomes kMaxRay here, which keeps the end point finite.
    const float length = std::min(distance, kMaxRay);
    // A collider holding the origin comes first, at distance 0.
    std::vector<ColliderRecord*> inside;
    // Box2D's ray cast reports no hit for a circle or polygon that holds the ray's start, so those
    // are found separately.
    Holding(origin, f, inside);
    RaycastHit2D best;
    if (!inside.empty()) {
        best.collider = inside.front()->collider;
        best.point = origin;
        best.normal = -dir;
    }
    // A length of 0 or less leaves just the test at the origin, since Box2D's tree needs a ray
    // with some length.
    if (best || length <= 0.0f) return best;
    RayHits rh;
    rh.filter = &f;
    rh.length = length;
    rh.all = false;
    const Vec2 end = origin + dir * length;
    _world.RayCast(&rh, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    return rh.best;
}

// Collects the colliders holding the origin and those the ray meets, then reduces them to one hit
// each. Unlike Raycast, it goes on past a collider that holds the origin.
void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& f,
                              std::vector<RaycastHit2D>& out) {
    out.clear();
    Sync();
    const Vec2 dir = direction.Normalized();
    const float length = std::min(distance, kMaxRay);
    std::vector<ColliderRecord*> inside;
    Holding(origin, f, inside);
    for (ColliderRecord* r : inside) {
        RaycastHit2D h;
        h.collider = r->collider;
        h.point = origin;
        h.normal = -dir;
        out.push_back(h);
    }
    if (length > 0.0f) {
        RayHits rh;
        rh.filter = &f;
        rh.length = length;
        rh.all = true;
        rh.hits = &out;
        const Vec2 end = origin + dir * length;
        _world.RayCast(&rh, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    }
    // One hit per collider (the nearest of its pieces), nearest first.
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.collider != y.collider) return x.collider->creationIndex() < y.collider->creationIndex();
        return x.distance < y.distance;
    });
    // unique keeps the first of a run, and the sort has put the nearest there: hits at 0 and 3 on
    // one collider leave the one at 0. The final sort then restores the order by distance.
    out.erase(
        std::unique(out.begin(), out.end(),
                    [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.collider == y.collider; }),
        out.end());
    std::sort(out.begin(), out.end(), Before);
}

// The shape must already be in world coordinates. Results run from the collider nearest to centre
// outwards, so firstOnly yields the nearest.
void PhysicsWorld::Overlap(const b2Shape& shape, Vec2 centre, const QueryFilter& f,
                           std::vector<Collider2D*>& out, bool firstOnly) {
    out.clear();
    Sync();
    std::vector<ShapeHits::Hit> hits;
    ShapeHits sh;
    sh.filter = &f;
    sh.shape = &shape;
    sh.identity.SetIdentity();
    sh.centre.m_p.Set(centre.x, centre.y);
    sh.centre.m_radius = 0.0f;
    sh.out = &hits;
    b2AABB box;
    shape.ComputeAABB(&box, sh.identity, 0);
    _world.QueryAABB(&sh, box);
    std::sort(hits.begin(), hits.end(), [](const ShapeHits::Hit& x, const ShapeHits::Hit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.r->serial < y.r->serial;
    });
    for (const auto& h : hits) {
        // The hits are sorted by distance, so a collider enters at its nearest piece and its
        // further pieces are dropped here.
        if (std::find(out.begin(), out.end(), h.r->collider) != out.end()) continue;
        out.push_back(h.r->collider);
        if (firstOnly) return;
    }
}

// Does not call Sync; the public queries do so first. The result is in serial order without
// repeats.
void PhysicsWorld::Holding(Vec2 point, const QueryFilter& f, std::vector<ColliderRecord*>& out) {
    out.clear();
    PointHits ph;
    ph.filter = &f;
    ph.point.Set(point.x, point.y);
    ph.out = &out;
    b2AABB at;
    // The tree is searched by box, so the point gets a tiny one around it; TestPoint then decides
    // with the point itself.
    at.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    at.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    _world.QueryAABB(&ph, at);
    std::sort(out.begin(), out.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
    // unique removes neighbours only, which works because pieces of one collider share a record
    // and so a serial.
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& f, std::vector<Collider2D*>& out,
                                bool firstOnly) {
    out.clear();
    Sync();
    std::vector<ColliderRecord*> inside;
    Holding(point, f, inside);
    for (ColliderRecord* r : inside) {
        out.push_back(r->collider);
        if (firstOnly) return;
    }
}

// Exact overlap test for circles and polygons; other shapes count as no hit. Comparisons are
// strict, so a circle that just touches does not hit: radii 1 and 2 at distance 3 compare 9 < 9.
bool PhysicsWorld::CircleHitsFixture(b2Vec2 c, float r, const b2Fixture& f) {
    const b2Shape* shape = f.GetShape();
    const b2Transform& xf = f.GetBody()->GetTransform();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        const float reach = r + circle->m_radius;
        return b2DistanceSquared(c, b2Mul(xf, circle->m_p)) < reach * reach;
    }
    if (shape->GetType() != b2Shape::e_polygon) return false;
    // As Box2D's polygon-circle test, without the polygon's skin.
    const auto* poly = static_cast<const b2PolygonShape*>(shape);
    // The centre is brought into the polygon's frame, so its vertices and normals can be used as
    // stored.
    const b2Vec2 p = b2MulT(xf, c);
    float separation = -b2_maxFloat;
    int face = 0;
    for (int i = 0; i < poly->m_count; ++i) {
        // Signed distance from the face's line, positive outside. One face at r or more is enough
        // to rule out an overlap, and the largest value picks the face to examine further.
        const float s = b2Dot(poly->m_normals[i], p - poly->m_vertices[i]);
        if (s >= r) return false;
        if (s > separation) {
            separation = s;
            face = i;
        }
    }
    if (separation <= 0.0f) return true;  // the centre is inside
    const b2Vec2 v1 = poly->m_vertices[face], v2 = poly->m_vertices[face + 1 < poly->m_count ? face + 1 : 0];
    // Past the end of the face the corner is the nearest point. With r = 1 and the centre 0.8
    // beyond both sides of a square corner, each face passes, but 0.64 + 0.64 = 1.28 is not below
    // 1, so there is no hit.
    if (b2Dot(p - v1, v2 - v1) <= 0.0f) return b2DistanceSquared(p, v1) < r * r;
    if (b2Dot(p - v2, v1 - v2) <= 0.0f) return b2DistanceSquared(p, v2) < r * r;
    return true;  // beside the face, nearer than r
}

// Does not call Sync, so it sees the bodies as they stand. The negated comparison also turns away
// a NaN radius.
bool PhysicsWorld::AnySolidInCircle(Vec2 centre, float radius, uint32_t mask) {
    if (_detached || !(radius > 0.0f)) return false;
    AnySolid q;
    // The floor keeps the radius positive when the one asked for is no larger than kQueryShrink.
    q.radius = std::max(radius - kQueryShrink, 1e-5f);
    q.centre.Set(centre.x, centre.y);
    q.mask = mask;
    b2AABB box;
    box.lowerBound.Set(centre.x - q.radius, centre.y - q.radius);
    box.upperBound.Set(centre.x + q.radius, centre.y + q.radius);
    _world.QueryAABB(&q, box);
    return q.found;
}

// Builds a grid over the area for later ScanBlocked calls: count the entries per bin, turn the
// counts into start offsets, then write the fixture indices.
void PhysicsWorld::BeginScan(Vec2 min, Vec2 max, float radius, uint32_t mask) {
    ScanCache& s = _scan;
    // Off until the grid is complete, so an early return leaves ScanBlocked on its direct path
    // rather than on old data.
    s.active = false;
    if (_detached || !(radius > 0.0f) || !min.IsFinite() || !max.IsFinite()) return;
    Sync();
    s.radius = radius;
    s.mask = mask;
    // Widened by the radius, so a probe centred anywhere between min and max lies wholly within
    // the grid.
    s.lo.Set(min.x - radius, min.y - radius);
    s.hi.Set(max.x + radius, max.y + radius);
    // Bins about two probes wide: a probe looks at one to four of them.
    s.cell = std::max(4.0f * radius, 0.25f);
    // For an area 10 wide and radius 0.5, the width is 11 and the cell 2, giving 5 + 1 = 6
    // columns. The cap of 1024 each way bounds the memory and keeps bin numbers within int.
    s.cols = std::max(1, std::min(1024, static_cast<int>((s.hi.x - s.lo.x) / s.cell) + 1));
    s.rows = std::max(1, std::min(1024, static_cast<int>((s.hi.y - s.lo.y) / s.cell) + 1));
    // Recomputed because rounding or the cap changed the counts; taking the larger quotient makes
    // square cells that still cover both directions.
    s.cell = std::max((s.hi.x - s.lo.x) / s.cols, (s.hi.y - s.lo.y) / s.rows);
    s.candidates.clear();
    Collect collect;
    collect.mask = mask;
    collect.out = &s.candidates;
    b2AABB area;
    area.lowerBound = s.lo;
    area.upperBound = s.hi;
    _world.QueryAABB(&collect, area);
    s.boxes.resize(s.candidates.size());
    const int bins = s.cols * s.rows;
    s.fill.assign(static_cast<size_t>(bins) + 1, 0);
    // Gives the inclusive range of bins a box covers. Clamping puts a box that sticks out of the
    // area into the border bins.
    auto range = [&](const b2AABB& b, int& x0, int& y0, int& x1, int& y1) {
        x0 = std::clamp(static_cast<int>((b.lowerBound.x - s.lo.x) / s.cell), 0, s.cols - 1);
        y0 = std::clamp(static_cast<int>((b.lowerBound.y - s.lo.y) / s.cell), 0, s.rows - 1);
        x1 = std::clamp(static_cast<int>((b.upperBound.x - s.lo.x) / s.cell), 0, s.cols - 1);
        y1 = std::clamp(static_cast<int>((b.upperBound.y - s.lo.y) / s.cell), 0, s.rows - 1);
    };
    for (size_t i = 0; i < s.candidates.size(); ++i) {
        b2Fixture* f = s.candidates[i];
        f->GetShape()->ComputeAABB(&s.boxes[i], f->GetBody()->GetTransform(), 0);
        int x0, y0, x1, y1;
        range(s.boxes[i], x0, y0, x1, y1);
        // Counts are stored one place up, so fill[b + 1] belongs to bin b. A box spanning several
        // bins is counted in each.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ++s.fill[static_cast<size_t>(y) * s.cols + x + 1];
    }
    s.binStart.resize(static_cast<size_t>(bins) + 1);
    s.binStart[0] = 0;
    // Running sums: counts 2, 0, 3 give starts 0, 2, 2, 5, so bin 2 owns items 2 to 4 and bin 1 is
    // empty.
    for (int b = 0; b < bins; ++b) s.binStart[b + 1] = s.binStart[b] + s.fill[b + 1];
    s.binItems.resize(static_cast<size_t>(s.binStart[bins]));
    // The counts are used up, so fill now serves as the write position of each bin.
    for (int b = 0; b < bins; ++b) s.fill[b] = s.binStart[b];
    for (size_t i = 0; i < s.candidates.size(); ++i) {
        int x0, y0, x1, y1;
        // Must give the same bins as the counting pass, or the writes would run past a bin's
        // share.
        range(s.boxes[i], x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                s.binItems[s.fill[static_cast<size_t>(y) * s.cols + x]++] = static_cast<int>(i);
    }
    s.active = true;
}

// Same question as AnySolidInCircle, answered from the grid. The radius and mask must equal those
// given to BeginScan and the probe must fit in the area; otherwise the world is queried directly.
bool PhysicsWorld::ScanBlocked(Vec2 centre, float radius, uint32_t mask) {
    const ScanCache& s = _scan;
    if (!s.active || radius != s.radius || mask != s.mask || centre.x < s.lo.x + radius ||
        centre.y < s.lo.y + radius || centre.x > s.hi.x - radius || centre.y > s.hi.y - radius)
        return AnySolidInCircle(centre, radius, mask);
    // Shrunk exactly as in AnySolidInCircle, so both paths test the same circle.
    const float r = std::max(radius - kQueryShrink, 1e-5f);
    const b2Vec2 c(centre.x, centre.y);
    const int x0 = std::clamp(static_cast<int>((c.x - r - s.lo.x) / s.cell), 0, s.cols - 1);
    const int y0 = std::clamp(static_cast<int>((c.y - r - s.lo.y) / s.cell), 0, s.rows - 1);
    const int x1 = std::clamp(static_cast<int>((c.x + r - s.lo.x) / s.cell), 0, s.cols - 1);
    const int y1 = std::clamp(static_cast<int>((c.y + r - s.lo.y) / s.cell), 0, s.rows - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int b = y * s.cols + x;
            for (int k = s.binStart[b]; k < s.binStart[b + 1]; ++k) {
                const int i = s.binItems[k];
                const b2AABB& box = s.boxes[i];
                // A bin is wider than the probe, so many of its fixtures lie out of reach; the box
                // check drops them before the costlier exact test.
                if (c.x + r < box.lowerBound.x || c.x - r > box.upperBound.x || c.y + r < box.lowerBound.y ||
                    c.y - r > box.upperBound.y)
                    continue;
                // A fixture listed in several bins may be tested twice, which costs time but
                // cannot change a yes or no answer.
                if (CircleHitsFixture(c, r, *s.candidates[i])) return true;
            }
        }
    return false;
}

}  // namespace engine
