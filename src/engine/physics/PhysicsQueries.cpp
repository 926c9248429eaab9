#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Longest ray handed to Box2D; "infinite" rays are cut here.
constexpr float kMaxRay = 1.0e5f;

ColliderRecord* Rec(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

bool Accepts(const ColliderRecord* r, const QueryFilter& f) {
    return r && r->valid && (f.layerMask & Layers::Bit(r->layer)) != 0 && (f.triggers || !r->trigger) &&
           r->collider != f.skip;
}

bool Before(const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->creationIndex() < y.collider->creationIndex();
}

struct RayHits : b2RayCastCallback {
    const QueryFilter* filter;
    float length;
    bool all;
    RaycastHit2D best;
    std::vector<RaycastHit2D>* hits = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderRecord* r = Rec(f);
        if (!Accepts(r, *filter)) return -1.0f;
        RaycastHit2D h;
        h.collider = r->collider;
        h.point = {point.x, point.y};
        h.normal = {normal.x, normal.y};
        h.fraction = fraction;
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
        if (Accepts(r, *filter) && f->TestPoint(point)) out->push_back(r);
        return true;
    }
};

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
        out->push_back({r, std::max(0.0f, PhysicsWorld::Separation(centre, identity, *f->GetShape(), xf))});
        return true;
    }
};

struct AnySolid : b2QueryCallback {
    b2CircleShape circle;
    b2Transform identity;
    uint32_t mask;
    bool found = false;
    bool ReportFixture(b2Fixture* f) override {
        ColliderRecord* r = Rec(f);
        if (!r || !r->valid || r->trigger || (mask & Layers::Bit(r->layer)) == 0) return true;
        if (PhysicsWorld::Separation(circle, identity, *f->GetShape(), f->GetBody()->GetTransform()) > 0.0f)
            return true;
        found = true;
        return false;
    }
};
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& f) {
    Sync();
    const Vec2 dir = direction.Normalized();
    const float length = std::min(distance, kMaxRay);
    // Colliders holding the origin come first, at distance 0.
    std::vector<ColliderRecord*> inside;
    PointHits ph;
    ph.filter = &f;
    ph.point.Set(origin.x, origin.y);
    ph.out = &inside;
    b2AABB at;
    at.lowerBound.Set(origin.x - 1e-4f, origin.y - 1e-4f);
    at.upperBound.Set(origin.x + 1e-4f, origin.y + 1e-4f);
    _world.QueryAABB(&ph, at);
    RaycastHit2D best;
    for (ColliderRecord* r : inside) {
        if (!best || r->serial < best.collider->creationIndex()) {
            best.collider = r->collider;
            best.point = origin;
            best.normal = -dir;
        }
    }
    if (best || length <= 0.0f) return best;
    RayHits rh;
    rh.filter = &f;
    rh.length = length;
    rh.all = false;
    const Vec2 end = origin + dir * length;
    _world.RayCast(&rh, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    return rh.best;
}

void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& f,
                              std::vector<RaycastHit2D>& out) {
    out.clear();
    Sync();
    const Vec2 dir = direction.Normalized();
    const float length = std::min(distance, kMaxRay);
    std::vector<ColliderRecord*> inside;
    PointHits ph;
    ph.filter = &f;
    ph.point.Set(origin.x, origin.y);
    ph.out = &inside;
    b2AABB at;
    at.lowerBound.Set(origin.x - 1e-4f, origin.y - 1e-4f);
    at.upperBound.Set(origin.x + 1e-4f, origin.y + 1e-4f);
    _world.QueryAABB(&ph, at);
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
    out.erase(std::unique(out.begin(), out.end(),
                          [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.collider == y.collider; }),
              out.end());
    std::sort(out.begin(), out.end(), Before);
}

void PhysicsWorld::Overlap(const b2Shape& shape, Vec2 centre, const QueryFilter& f, std::vector<Collider2D*>& out,
                           bool firstOnly) {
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
        if (std::find(out.begin(), out.end(), h.r->collider) != out.end()) continue;
        out.push_back(h.r->collider);
        if (firstOnly) return;
    }
}

void PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& f, std::vector<Collider2D*>& out, bool firstOnly) {
    out.clear();
    Sync();
    std::vector<ColliderRecord*> inside;
    PointHits ph;
    ph.filter = &f;
    ph.point.Set(point.x, point.y);
    ph.out = &inside;
    b2AABB at;
    at.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    at.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    _world.QueryAABB(&ph, at);
    std::sort(inside.begin(), inside.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    for (ColliderRecord* r : inside) {
        out.push_back(r->collider);
        if (firstOnly) return;
    }
}

bool PhysicsWorld::AnySolidInCircle(Vec2 centre, float radius, uint32_t mask) {
    if (_detached || !(radius > 0.0f)) return false;
    AnySolid q;
    q.circle.m_p.Set(centre.x, centre.y);
    q.circle.m_radius = std::max(radius - kQueryShrink, 1e-5f);
    q.identity.SetIdentity();
    q.mask = mask;
    b2AABB box;
    q.circle.ComputeAABB(&box, q.identity, 0);
    _world.QueryAABB(&q, box);
    return q.found;
}

}  // namespace engine
