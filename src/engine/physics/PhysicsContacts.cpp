// Solid contacts become enter/stay/exit callbacks by comparing the touching pairs before and after each
// step, so fixtures rebuilt between steps (a resize, a reparent) do not read as a new touch.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
ColliderRecord* Rec(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

using Key = std::pair<uint64_t, uint64_t>;

Key KeyOf(const ColliderRecord& a, const ColliderRecord& b) {
    return a.serial < b.serial ? Key(a.serial, b.serial) : Key(b.serial, a.serial);
}

// The other side's view of the same collision.
Collision2D Mirrored(const Collision2D& c) {
    Collision2D m = c;
    std::swap(m.collider, m.otherCollider);
    std::swap(m.rigidbody, m.otherRigidbody);
    m.relativeVelocity = -m.relativeVelocity;
    for (ContactPoint2D& cp : m.contacts) cp.normal = -cp.normal;
    return m;
}
}  // namespace

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    ColliderRecord* a = Rec(fa);
    ColliderRecord* b = Rec(fb);
    if (!a || !b || fa->IsSensor() || fb->IsSensor()) return false;
    return Physics2D::LayersCollide(a->layer, b->layer);
}

void PhysicsWorld::Describe(b2Contact* contact, const ColliderRecord& self, const ColliderRecord& other,
                            Collision2D& c) {
    c.collider = other.collider;
    c.otherCollider = self.collider;
    c.rigidbody = other.body ? other.body->rb : nullptr;
    c.otherRigidbody = self.body ? self.body->rb : nullptr;
    if (!contact) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B; the receiver's points from the other to it.
    const bool selfIsA = Rec(contact->GetFixtureA()) == &self;
    const b2Vec2 n = selfIsA ? -wm.normal : wm.normal;
    const int points = contact->GetManifold()->pointCount;
    for (int i = 0; i < points; ++i)
        c.contacts.push_back({{wm.points[i].x, wm.points[i].y}, {n.x, n.y}, wm.separations[i]});
    b2Body* bs = (selfIsA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    b2Body* bo = (selfIsA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    const b2Vec2 at = points > 0 ? wm.points[0] : bs->GetPosition();
    const b2Vec2 vSelf = bs->GetLinearVelocityFromWorldPoint(at);
    const b2Vec2 vOther = bo->GetLinearVelocityFromWorldPoint(at);
    c.relativeVelocity = {vOther.x - vSelf.x, vOther.y - vSelf.y};
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    ColliderRecord* ra = Rec(contact->GetFixtureA());
    ColliderRecord* rb = Rec(contact->GetFixtureB());
    if (!ra || !rb || ra == rb || !_stepping) return;
    // Caught now, while the velocities are those of the approach; whether it is a new touch is settled
    // after the step.
    ColliderRecord* self = ra->serial < rb->serial ? ra : rb;
    ColliderRecord* other = self == ra ? rb : ra;
    FirstTouch ft;
    ft.key = KeyOf(*ra, *rb);
    Describe(contact, *self, *other, ft.forA);
    _firstTouches.push_back(std::move(ft));
}

void PhysicsWorld::FindTouches(std::vector<Touch>& out) {
    out.clear();
    for (b2Contact* c = _world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        ColliderRecord* ra = Rec(c->GetFixtureA());
        ColliderRecord* rb = Rec(c->GetFixtureB());
        if (!ra || !rb || ra == rb) continue;
        if (rb->serial < ra->serial) std::swap(ra, rb);
        out.push_back({KeyOf(*ra, *rb), ra, rb, c});
    }
    // A pair touching through several fixtures keeps its contacts together, in Box2D's order.
    std::stable_sort(out.begin(), out.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
}

bool PhysicsWorld::StillTouching(const ColliderRecord* a, const ColliderRecord* b) const {
    if (!a || !b) return false;
    const Key key = KeyOf(*a, *b);
    auto it = std::lower_bound(_touches.begin(), _touches.end(), key,
                               [](const Touch& t, const Key& k) { return t.key < k; });
    return it != _touches.end() && it->key == key;
}

void PhysicsWorld::UpdateCollisions() {
    FindTouches(_scratchTouches);
    std::stable_sort(_firstTouches.begin(), _firstTouches.end(),
                     [](const FirstTouch& x, const FirstTouch& y) { return x.key < y.key; });
    struct Event {
        Callback kind;
        Ref<Collider2D> a, b;
        Collision2D forA;
    };
    std::vector<Event> enters, stays, exits;
    std::vector<Touch> now;
    size_t i = 0, j = 0;
    const std::vector<Touch>& fresh = _scratchTouches;
    while (i < fresh.size() || j < _touches.size()) {
        const bool haveNew = i < fresh.size(), haveOld = j < _touches.size();
        if (haveOld && (!haveNew || _touches[j].key < fresh[i].key)) {
            const Touch& t = _touches[j++];
            Event e{Callback::Exit, Ref<Collider2D>(t.a->collider), Ref<Collider2D>(t.b->collider), {}};
            Describe(nullptr, *t.a, *t.b, e.forA);
            exits.push_back(std::move(e));
            continue;
        }
        const Touch& t = fresh[i];
        size_t end = i + 1;
        while (end < fresh.size() && fresh[end].key == t.key) ++end;
        Event e{Callback::Stay, Ref<Collider2D>(t.a->collider), Ref<Collider2D>(t.b->collider), {}};
        if (haveOld && _touches[j].key == t.key) {
            ++j;
            Describe(t.contact, *t.a, *t.b, e.forA);
            for (size_t k = i + 1; k < end; ++k) {
                Collision2D more;
                Describe(fresh[k].contact, *t.a, *t.b, more);
                e.forA.contacts.insert(e.forA.contacts.end(), more.contacts.begin(), more.contacts.end());
            }
            stays.push_back(std::move(e));
        } else {
            e.kind = Callback::Enter;
            auto ft = std::lower_bound(_firstTouches.begin(), _firstTouches.end(), t.key,
                                       [](const FirstTouch& f, const Key& k) { return f.key < k; });
            if (ft != _firstTouches.end() && ft->key == t.key)
                e.forA = std::move(ft->forA);
            else
                Describe(t.contact, *t.a, *t.b, e.forA);
            enters.push_back(std::move(e));
        }
        now.push_back({t.key, t.a, t.b, nullptr});
        i = end;
    }
    _touches.swap(now);
    _firstTouches.clear();

    for (auto* list : {&enters, &stays, &exits}) {
        for (Event& e : *list) {
            Collider2D* a = e.a.Get();
            Collider2D* b = e.b.Get();
            if (!a || !b) continue;
            // A pair ended by an earlier callback has had its exit delivered already.
            const bool exit = e.kind == Callback::Exit;
            if (!exit && !StillTouching(RecordOf(*a), RecordOf(*b))) continue;
            DeliverCollision(e.kind, e.forA);
            if (!(a = e.a.Get()) || !(b = e.b.Get())) continue;
            if (!exit && !StillTouching(RecordOf(*a), RecordOf(*b))) continue;
            DeliverCollision(e.kind, Mirrored(e.forA));
        }
    }
}

void PhysicsWorld::Rehome(ColliderRecord& cr, GameObject* hearer) {
    const Ref<GameObject> old = cr.hearer;
    cr.hearer = Ref<GameObject>(hearer);
    for (const Pair& p : _triggerPairs) {
        if (p.a != &cr && p.b != &cr) continue;
        _rehomed.push_back({false, Ref<Collider2D>(cr.collider),
                            Ref<Collider2D>(p.a == &cr ? p.b->collider : p.a->collider), old});
    }
    for (const Touch& t : _touches) {
        if (t.a != &cr && t.b != &cr) continue;
        _rehomed.push_back({true, Ref<Collider2D>(cr.collider),
                            Ref<Collider2D>(t.a == &cr ? t.b->collider : t.a->collider), old});
    }
    // Gone from the lists, the pairs begin anew (for the new hearer) when they still overlap.
    DropTriggerPairs(cr);
    std::erase_if(_touches, [&](const Touch& t) { return t.a == &cr || t.b == &cr; });
}

void PhysicsWorld::DeliverRehomed(const Collider2D* only) {
    if (_rehomed.empty()) return;
    std::vector<Rehomed> due;
    if (!only) {
        due.swap(_rehomed);
    } else {
        for (Rehomed& r : _rehomed)
            if (r.self == only || r.other == only) due.push_back(r);
        std::erase_if(_rehomed, [&](const Rehomed& r) { return r.self == only || r.other == only; });
    }
    for (Rehomed& r : due) {
        Collider2D* self = r.self.Get();
        Collider2D* other = r.other.Get();
        if (!self || !other) continue;
        const bool selfFirst = self->creationIndex() < other->creationIndex();
        for (int side = 0; side < 2; ++side) {
            const bool toSelf = (side == 0) == selfFirst;
            if (!(self = r.self.Get()) || !(other = r.other.Get())) break;
            Collider2D& receiver = toSelf ? *self : *other;
            Collider2D& sender = toSelf ? *other : *self;
            const Ref<GameObject>* hearer = toSelf ? &r.selfHearer : nullptr;
            if (!r.collision) {
                DeliverTrigger(Callback::Exit, receiver, sender, hearer);
                continue;
            }
            Collision2D c;
            c.collider = &sender;
            c.otherCollider = &receiver;
            c.rigidbody = sender.attachedRigidbody();
            c.otherRigidbody = receiver.attachedRigidbody();
            DeliverCollision(Callback::Exit, c, hearer);
        }
    }
}

void PhysicsWorld::DeliverLeavingExits(Collider2D& c, const Ref<GameObject>& hearer,
                                       std::vector<Ref<Collider2D>>& triggers,
                                       std::vector<Ref<Collider2D>>& touches) {
    Ref<Collider2D> self(&c);
    for (int kind = 0; kind < 2; ++kind) {
        for (auto& o : kind == 0 ? touches : triggers) {
            if (!o || !self) continue;
            const bool selfFirst = c.creationIndex() < o->creationIndex();
            for (int side = 0; side < 2; ++side) {
                if (!o || !self) break;
                const bool toSelf = (side == 0) == selfFirst;
                Collider2D& receiver = toSelf ? c : *o.Get();
                Collider2D& sender = toSelf ? *o.Get() : c;
                const Ref<GameObject>* h = toSelf ? &hearer : nullptr;
                if (kind == 1) {
                    DeliverTrigger(Callback::Exit, receiver, sender, h);
                    continue;
                }
                Collision2D col;
                col.collider = &sender;
                col.otherCollider = &receiver;
                col.rigidbody = sender.attachedRigidbody();
                col.otherRigidbody = receiver.attachedRigidbody();
                DeliverCollision(Callback::Exit, col, h);
            }
        }
    }
}

// --- delivering callbacks ---------------------------------------------------------

GameObject* PhysicsWorld::HearerOf(const Collider2D& c) const {
    if (c._record) return c._record->hearer.Get();
    Rigidbody2D* rb = c.attachedRigidbody();
    return rb && &rb->gameObject() != &c.gameObject() ? &rb->gameObject() : nullptr;
}

void PhysicsWorld::Receivers(Collider2D& c, GameObject* hearer, std::vector<Ref<Component>>& out) {
    out.clear();
    GameObject& go = c.gameObject();
    for (auto& comp : go.components()) out.push_back(Ref<Component>(comp.get()));
    if (hearer && hearer != &go)
        for (auto& comp : hearer->components()) out.push_back(Ref<Component>(comp.get()));
}

void PhysicsWorld::DeliverTrigger(Callback kind, Collider2D& self, Collider2D& other,
                                  const Ref<GameObject>* hearer) {
    if (_detached) return;
    std::vector<Ref<Component>> receivers;
    Receivers(self, hearer ? hearer->Get() : HearerOf(self), receivers);
    Ref<Collider2D> otherRef(&other);
    for (auto& r : receivers) {
        Component* comp = r.Get();
        Collider2D* o = otherRef.Get();
        if (!o) return;
        if (!comp) continue;
        switch (kind) {
            case Callback::Enter:
                comp->OnTriggerEnter2D(*o);
                break;
            case Callback::Stay:
                comp->OnTriggerStay2D(*o);
                break;
            case Callback::Exit:
                comp->OnTriggerExit2D(*o);
                break;
        }
    }
}

void PhysicsWorld::DeliverCollision(Callback kind, const Collision2D& c, const Ref<GameObject>* hearer) {
    if (_detached) return;
    std::vector<Ref<Component>> receivers;
    Receivers(*c.otherCollider, hearer ? hearer->Get() : HearerOf(*c.otherCollider), receivers);
    Ref<Collider2D> self(c.otherCollider), other(c.collider);
    for (auto& r : receivers) {
        Component* comp = r.Get();
        if (!self || !other) return;
        if (!comp) continue;
        switch (kind) {
            case Callback::Enter:
                comp->OnCollisionEnter2D(c);
                break;
            case Callback::Stay:
                comp->OnCollisionStay2D(c);
                break;
            case Callback::Exit:
                comp->OnCollisionExit2D(c);
                break;
        }
    }
}

}  // namespace engine
