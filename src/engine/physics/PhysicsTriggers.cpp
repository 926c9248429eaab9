// Trigger overlaps are found here rather than from Box2D contacts: Box2D makes no contact between two
// bodies that do not move, and triggers on kinematic bodies must still see static colliders.
#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
ColliderRecord* Rec(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

// Orders by serial, not by address, so pairs come out in creation order. UpdateTriggers depends on
// the new and the stored list sharing this order.
bool PairLess(const std::pair<ColliderRecord*, ColliderRecord*>& x,
              const std::pair<ColliderRecord*, ColliderRecord*>& y) {
    if (x.first->serial != y.first->serial) return x.first->serial < y.first->serial;
    return x.second->serial < y.second->serial;
}

struct TriggerQuery : b2QueryCallback {
    ColliderRecord* trigger;
    b2Fixture* fixture;
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>>* out;
    // Returning true keeps the query going, so each rejected fixture is skipped without ending the
    // search for the others.
    bool ReportFixture(b2Fixture* f) override {
        ColliderRecord* o = Rec(f);
        if (!o || o == trigger || !o->valid || o->body == trigger->body) return true;
        if (!trigger->body->Moves() && !o->body->Moves()) return true;
        if (!Physics2D::LayersCollide(trigger->layer, o->layer)) return true;
        // The broad phase reports loose boxes, so the exact gap decides. A gap of exactly 0 still
        // counts as an overlap.
        if (PhysicsWorld::Separation(*fixture->GetShape(), fixture->GetBody()->GetTransform(), *f->GetShape(),
                                     f->GetBody()->GetTransform()) > 0.0f)
            return true;
        // The lower serial goes first, so two triggers that find each other yield the same pair
        // and the duplicate can be dropped later.
        if (trigger->serial < o->serial)
            out->emplace_back(trigger, o);
        else
            out->emplace_back(o, trigger);
        return true;
    }
};
}  // namespace

float PhysicsWorld::Separation(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                               const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA.Set(&a, 0);
    in.proxyB.Set(&b, 0);
    in.transformA = xa;
    in.transformB = xb;
    // Without radii b2Distance ignores the polygons' skin, but circles then count as bare centres,
    // so their radii come off below. Circles of radius 1 and 0.5 with centres 2 apart give a gap
    // of 0.5. Overlapping polygons give 0, not a depth.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    float gap = out.distance;
    if (a.GetType() == b2Shape::e_circle) gap -= a.m_radius;
    if (b.GetType() == b2Shape::e_circle) gap -= b.m_radius;
    return gap;
}

void PhysicsWorld::FindTriggerPairs(std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& out) {
    out.clear();
    TriggerQuery q;
    q.out = &out;
    for (auto& cr : _colliders) {
        if (!cr->trigger || !cr->valid) continue;
        q.trigger = cr.get();
        for (b2Fixture* f : cr->fixtures) {
            q.fixture = f;
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            _world.QueryAABB(&q, box);
        }
    }
    std::sort(out.begin(), out.end(), PairLess);
    // A collider with several fixtures can report one pair many times; unique removes only
    // neighbours, hence the sort first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Compares this step's overlaps with the stored ones. With (1,4), (2,3) stored and (1,4), (1,5)
// found, (1,4) stays, (1,5) enters because it sorts before (2,3), and (2,3) exits. Events hold
// Refs, not records, since a callback may destroy a collider that later events name.
void PhysicsWorld::UpdateTriggers() {
    FindTriggerPairs(_scratchPairs);
    std::vector<PairEvent> enters, stays, exits;
    std::vector<PairState>& now = _nextTriggerPairs;
    now.clear();
    // Both lists are sorted: walk them together.
    size_t i = 0, j = 0;
    while (i < _scratchPairs.size() || j < _triggerPairs.size()) {
        const bool haveNew = i < _scratchPairs.size(), haveOld = j < _triggerPairs.size();
        const PairState* old = haveOld ? &_triggerPairs[j] : nullptr;
        if (haveNew && haveOld && _scratchPairs[i].first == old->a && _scratchPairs[i].second == old->b) {
            stays.push_back(
                {Callback::Stay, Ref<Collider2D>(old->a->collider), Ref<Collider2D>(old->b->collider)});
            // The old state is copied whole so that its heard bits survive; a new pair starts with
            // none set.
            now.push_back(*old);
            ++i, ++j;
        } else if (haveNew && (!haveOld || PairLess(_scratchPairs[i], {old->a, old->b}))) {
            ColliderRecord* a = _scratchPairs[i].first;
            ColliderRecord* b = _scratchPairs[i].second;
            enters.push_back({Callback::Enter, Ref<Collider2D>(a->collider), Ref<Collider2D>(b->collider)});
            now.push_back({{a->serial, b->serial}, a, b, 0});
            ++i;
        } else {
            exits.push_back(
                {Callback::Exit, Ref<Collider2D>(old->a->collider), Ref<Collider2D>(old->b->collider)});
            ++j;
        }
    }
    // The new list must be in place before any callback runs, because delivery works on it. The
    // old one becomes the buffer for the next step.
    _triggerPairs.swap(now);
    DeliverPairEvents(enters, _triggerPairs, false);
    DeliverPairEvents(stays, _triggerPairs, false);
    DeliverPairEvents(exits, _triggerPairs, false);
}

}  // namespace engine
