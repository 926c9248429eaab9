// Solid contacts become enter/stay/exit callbacks by comparing the touching pairs before and after each
// step, so fixtures rebuilt between steps (a resize, a reparent) do not read as a new touch.
#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// The result is null when no record was stored in the fixture's user data, which is why callers
// test it before use.
ColliderRecord* Rec(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

using Key = std::pair<uint64_t, uint64_t>;

// The lower serial goes first, so a pair has one key whichever fixture Box2D names A: serials 7
// and 3 give (3, 7) in both orders.
Key KeyOf(const ColliderRecord& a, const ColliderRecord& b) {
    return a.serial < b.serial ? Key(a.serial, b.serial) : Key(b.serial, a.serial);
}
}  // namespace

// Refusing sensors here keeps Box2D from making contacts for them, so BeginContact and FindTouches
// deal with solid pairs.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    ColliderRecord* a = Rec(fa);
    ColliderRecord* b = Rec(fb);
    if (!a || !b || fa->IsSensor() || fb->IsSensor()) return false;
    return Physics2D::LayersCollide(a->layer, b->layer);
}

// Appends the contact's world points to the list, with normals turned towards self, and returns
// the other body's velocity as seen from self. Appending lets several contacts of one pair share a
// run of points.
Vec2 PhysicsWorld::Gather(b2Contact* contact, const ColliderRecord& self,
                          std::vector<ContactPoint2D>& points) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B; the receiver's points from the other to it.
    const bool selfIsA = Rec(contact->GetFixtureA()) == &self;
    const b2Vec2 n = selfIsA ? -wm.normal : wm.normal;
    const int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i)
        points.push_back({{wm.points[i].x, wm.points[i].y}, {n.x, n.y}, wm.separations[i]});
    b2Body* bs = (selfIsA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    b2Body* bo = (selfIsA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    // An empty manifold leaves the world points unset, so the body's own position stands in as the
    // place to measure velocity.
    const b2Vec2 at = count > 0 ? wm.points[0] : bs->GetPosition();
    const b2Vec2 vSelf = bs->GetLinearVelocityFromWorldPoint(at);
    const b2Vec2 vOther = bo->GetLinearVelocityFromWorldPoint(at);
    // Other minus self: a receiver moving at (3, 0) towards a body at rest gets (-3, 0).
    return {vOther.x - vSelf.x, vOther.y - vSelf.y};
}

// Box2D calls this when two fixtures start to touch. The pair may already be touching through
// other fixtures, so this is just a note that UpdateCollisions looks up if the pair proves new.
void PhysicsWorld::BeginContact(b2Contact* contact) {
    ColliderRecord* ra = Rec(contact->GetFixtureA());
    ColliderRecord* rb = Rec(contact->GetFixtureB());
    if (!ra || !rb || ra == rb || !_stepping) return;
    // Caught now, while the velocities are those of the approach; whether it is a new touch is settled
    // after the step.
    FirstTouch ft;
    ft.key = KeyOf(*ra, *rb);
    // The arrival number breaks ties when UpdateCollisions sorts by key, so the earliest touch of
    // a pair comes first.
    ft.seq = static_cast<uint32_t>(_firstTouches.size());
    // Points of different touches lie end to end in one vector. The start must be read before
    // Gather appends and the count taken after it.
    ft.first = static_cast<uint32_t>(_firstTouchPoints.size());
    // Seen from the collider with the lower serial, which is also side a of a Touch, so the values
    // can be copied into an event without flipping.
    ft.relativeVelocity = Gather(contact, ra->serial < rb->serial ? *ra : *rb, _firstTouchPoints);
    ft.count = static_cast<uint32_t>(_firstTouchPoints.size()) - ft.first;
    _firstTouches.push_back(ft);
}

// Rebuilds the list of touching contacts from the world and sorts it by pair key. UpdateCollisions
// relies on that order both to merge with the last step's pairs and to find a pair's contacts side
// by side.
void PhysicsWorld::FindTouches(std::vector<Touch>& out) {
    out.clear();
    uint32_t order = 0;
    for (b2Contact* c = _world.GetContactList(); c; c = c->GetNext(), ++order) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        ColliderRecord* ra = Rec(c->GetFixtureA());
        ColliderRecord* rb = Rec(c->GetFixtureB());
        if (!ra || !rb || ra == rb) continue;
        // Side a must be the lower serial, as in the key, because the heard bits and the stored
        // normals are tied to sides a and b.
        if (rb->serial < ra->serial) std::swap(ra, rb);
        out.push_back({KeyOf(*ra, *rb), ra, rb, c, order});
    }
    // A pair touching through several fixtures keeps its contacts together, in Box2D's order.
    std::sort(out.begin(), out.end(), [](const Touch& x, const Touch& y) {
        // std::sort does not keep equal elements in order, so the list position has to be part of
        // the comparison.
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
}

// Binary search, so the list must be sorted by key. The pointer leads into the vector and holds
// until the list next changes.
PhysicsWorld::PairState* PhysicsWorld::FindPair(std::vector<PairState>& list, const ColliderRecord* a,
                                                const ColliderRecord* b) {
    if (!a || !b) return nullptr;
    const Key key = KeyOf(*a, *b);
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const PairState& p, const Key& k) { return p.key < k; });
    return it != list.end() && it->key == key ? &*it : nullptr;
}

// Events are stored as side a sees them. For side b the velocity and the normals are negated, so a
// normal of (0, 1) for a reads (0, -1) for b, while points and separations stay the same.
void PhysicsWorld::Fill(const PairEvent& e, Collider2D& a, Collider2D& b, bool forA, Collision2D& c) const {
    Collider2D* self = forA ? &a : &b;
    Collider2D* other = forA ? &b : &a;
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other->attachedRigidbody();
    c.otherRigidbody = self->attachedRigidbody();
    c.relativeVelocity = forA ? e.relativeVelocity : -e.relativeVelocity;
    c.contacts.clear();
    for (uint32_t k = e.first; k < e.first + e.count; ++k) {
        ContactPoint2D cp = _contactPoints[k];
        if (!forA) cp.normal = -cp.normal;
        c.contacts.push_back(cp);
    }
}

// Walks the old and the fresh pairs together, both sorted by key. With old (1,2), (2,5) and fresh
// (1,2), (3,4), the pair (1,2) stays, (2,5) exits and (3,4) enters. Callbacks go out after the
// walk, once the new list is in place.
void PhysicsWorld::UpdateCollisions() {
    FindTouches(_scratchTouches);
    std::sort(_firstTouches.begin(), _firstTouches.end(), [](const FirstTouch& x, const FirstTouch& y) {
        return x.key != y.key ? x.key < y.key : x.seq < y.seq;
    });
    _enters.clear();
    _stays.clear();
    _exits.clear();
    _contactPoints.clear();
    std::vector<PairState>& now = _nextTouches;
    now.clear();
    size_t i = 0, j = 0;
    const std::vector<Touch>& fresh = _scratchTouches;
    while (i < fresh.size() || j < _touches.size()) {
        const bool haveNew = i < fresh.size(), haveOld = j < _touches.size();
        // Both lists ascend, so an old key below the next fresh one cannot turn up later: that
        // pair has parted.
        if (haveOld && (!haveNew || _touches[j].key < fresh[i].key)) {
            const PairState& t = _touches[j++];
            _exits.push_back(
                {Callback::Exit, Ref<Collider2D>(t.a->collider), Ref<Collider2D>(t.b->collider), {}, 0, 0});
            continue;
        }
        // Takes the whole run of contacts with this key, so a pair touching through several
        // fixtures yields one event.
        const size_t first = i;
        while (i < fresh.size() && fresh[i].key == fresh[first].key) ++i;
        const Touch& t = fresh[first];
        const bool continuing = haveOld && _touches[j].key == t.key;
        // A continuing pair keeps the record of which sides heard its Enter; a new one starts at 0
        // and gains its bits during delivery.
        now.push_back({t.key, t.a, t.b, continuing ? _touches[j].heard : uint8_t{0}});
        PairEvent e{continuing ? Callback::Stay : Callback::Enter,
                    Ref<Collider2D>(t.a->collider),
                    Ref<Collider2D>(t.b->collider),
                    {},
                    static_cast<uint32_t>(_contactPoints.size()),
                    0};
        if (continuing) {
            // Without this step the old entry would be below the next fresh key and be reported as
            // an exit too.
            ++j;
            const bool awake = t.contact->GetFixtureA()->GetBody()->IsAwake() ||
                               t.contact->GetFixtureB()->GetBody()->IsAwake();
            if (!awake) continue;  // a pair at rest stays in touch without telling anyone
            e.relativeVelocity = Gather(t.contact, *t.a, _contactPoints);
            // The velocity comes from the first contact; the others add their points.
            for (size_t k = first + 1; k < i; ++k) Gather(fresh[k].contact, *t.a, _contactPoints);
            e.count = static_cast<uint32_t>(_contactPoints.size()) - e.first;
            _stays.push_back(std::move(e));
            continue;
        }
        // Lands on the pair's lowest seq, the first touch noted in the step.
        auto ft = std::lower_bound(_firstTouches.begin(), _firstTouches.end(), t.key,
                                   [](const FirstTouch& f, const Key& k) { return f.key < k; });
        if (ft != _firstTouches.end() && ft->key == t.key) {
            e.relativeVelocity = ft->relativeVelocity;
            _contactPoints.insert(_contactPoints.end(), _firstTouchPoints.begin() + ft->first,
                                  _firstTouchPoints.begin() + ft->first + ft->count);
        } else {
            // A pair dropped by TakePairs while its contact lived on gets no new BeginContact, so
            // its values are read from the contact as it is now.
            e.relativeVelocity = Gather(t.contact, *t.a, _contactPoints);
        }
        e.count = static_cast<uint32_t>(_contactPoints.size()) - e.first;
        _enters.push_back(std::move(e));
    }
    // The swap must come before delivery: DeliverPairEvents marks the heard bits in _touches, and
    // a callback that ends a pair has to find it there.
    _touches.swap(now);
    _firstTouches.clear();
    _firstTouchPoints.clear();

    DeliverPairEvents(_enters, _touches, true);
    DeliverPairEvents(_stays, _touches, true);
    DeliverPairEvents(_exits, _touches, true);
}

// Offers each event to side a, then to side b. The references are resolved again for each side,
// because the first callback may have destroyed a collider.
void PhysicsWorld::DeliverPairEvents(const std::vector<PairEvent>& events, std::vector<PairState>& list,
                                     bool collision) {
    const uint64_t ended = _pairsEnded;
    for (const PairEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* a = e.a.Get();
            Collider2D* b = e.b.Get();
            if (!a || !b) break;
            if (e.kind == Callback::Enter || (e.kind == Callback::Stay && ended != _pairsEnded)) {
                // A pair ended by an earlier callback has had its exits delivered already.
                PairState* p = FindPair(list, RecordOf(*a), RecordOf(*b));
                if (!p) break;
                // Set before the callback runs, bit 1 for side a and 2 for side b. If that
                // callback ends the pair, TakePairs then sees that this side is owed an Exit and
                // the other is not.
                if (e.kind == Callback::Enter) p->heard |= static_cast<uint8_t>(1u << side);
            }
            if (collision) {
                Fill(e, *a, *b, side == 0, _delivered);
                DeliverCollision(e.kind, _delivered);
            } else {
                DeliverTrigger(e.kind, side == 0 ? *a : *b, side == 0 ? *b : *a);
            }
        }
    }
}

// Removes the pairs of one record from both lists and writes them down as endings seen from that
// record. Nothing is delivered here; the endings go out later through DeliverEndings.
void PhysicsWorld::TakePairs(ColliderRecord& cr, std::vector<Ending>& out) {
    for (int kind = 0; kind < 2; ++kind) {
        std::vector<PairState>& list = kind == 0 ? _touches : _triggerPairs;
        for (const PairState& p : list) {
            if (p.a != &cr && p.b != &cr) continue;
            const bool selfIsA = p.a == &cr;
            const bool aHeard = p.heard & 1u, bHeard = p.heard & 2u;
            // The heard bits are turned from a/b to self/other. If cr is side b and heard is 1,
            // self has not heard the Enter and other has.
            out.push_back({kind == 0, Ref<Collider2D>(cr.collider),
                           Ref<Collider2D>(selfIsA ? p.b->collider : p.a->collider), cr.hearer,
                           selfIsA ? aHeard : bHeard, selfIsA ? bHeard : aHeard});
        }
        // erase_if keeps the remaining order, so the lists stay sorted for FindPair.
        std::erase_if(list, [&](const PairState& p) { return p.a == &cr || p.b == &cr; });
    }
    ++_pairsEnded;
}

void PhysicsWorld::Rehome(ColliderRecord& cr, GameObject* hearer) {
    // Gone from the lists, the pairs begin anew (for the new hearer) when they still overlap.
    TakePairs(cr, _rehomed);
    // Must follow TakePairs, which copies the old hearer into the endings so that the Exit reaches
    // the object that got the Enter.
    cr.hearer = Ref<GameObject>(hearer);
}

// Delivers the waiting endings that involve one collider, or the whole list when given null.
void PhysicsWorld::DeliverRehomed(const Collider2D* only) {
    if (_rehomed.empty()) return;
    std::vector<Ending> due;
    if (!only) {
        // The endings leave _rehomed before delivery, so a callback that rehomes a collider can
        // append to it without disturbing the loop.
        due.swap(_rehomed);
    } else {
        for (Ending& r : _rehomed)
            if (r.self == only || r.other == only) due.push_back(r);
        std::erase_if(_rehomed, [&](const Ending& r) { return r.self == only || r.other == only; });
    }
    DeliverEndings(due);
}

// Sends Exit just to the sides marked as having heard the Enter, so a pair cut short between its
// two Enter callbacks stays balanced.
void PhysicsWorld::DeliverEndings(const std::vector<Ending>& endings) {
    // Solid pairs first, then triggers; each pair's two sides lower creation index first.
    for (int kind = 0; kind < 2; ++kind) {
        for (const Ending& r : endings) {
            if (r.collision != (kind == 0)) continue;
            Collider2D* self = r.self.Get();
            Collider2D* other = r.other.Get();
            if (!self || !other) continue;
            const bool selfFirst = self->creationIndex() < other->creationIndex();
            for (int side = 0; side < 2; ++side) {
                if (!(self = r.self.Get()) || !(other = r.other.Get())) break;
                // With creation indices 9 for self and 4 for other, selfFirst is false, so side 0
                // goes to other and side 1 to self.
                const bool toSelf = (side == 0) == selfFirst;
                if (!(toSelf ? r.selfHeard : r.otherHeard)) continue;
                Collider2D& receiver = toSelf ? *self : *other;
                Collider2D& sender = toSelf ? *other : *self;
                // Self is told through the hearer saved when the pair ended; other uses its
                // present one, which HearerOf finds.
                const Ref<GameObject>* hearer = toSelf ? &r.selfHearer : nullptr;
                if (!r.collision) {
                    DeliverTrigger(Callback::Exit, receiver, sender, hearer);
                    continue;
                }
                // The contact points and velocity keep their defaults, since the pair may no
                // longer have a contact to read.
                Collision2D c;
                c.collider = &sender;
                c.otherCollider = &receiver;
                c.rigidbody = sender.attachedRigidbody();
                c.otherRigidbody = receiver.attachedRigidbody();
                DeliverCollision(Callback::Exit, c, hearer);
            }
        }
    }
}

// --- delivering callbacks ---------------------------------------------------------

GameObject* PhysicsWorld::HearerOf(const Collider2D& c) const {
    // A record's stored hearer wins over the present rigidbody, so it holds until Rehome changes
    // it.
    if (c._record) return c._record->hearer.Get();
    Rigidbody2D* rb = c.attachedRigidbody();
    return rb && &rb->gameObject() != &c.gameObject() ? &rb->gameObject() : nullptr;
}

// Takes a snapshot of the components to call, so callbacks may add or remove components. Each
// nesting depth has a list of its own, because a callback may start another delivery; a call must
// be matched by ReleaseReceivers.
std::vector<Ref<Component>>& PhysicsWorld::Receivers(Collider2D& c, GameObject* hearer) {
    if (_deliveryDepth == _receiverLists.size())
        _receiverLists.push_back(std::make_unique<std::vector<Ref<Component>>>());
    // The lists are held by unique_ptr, so this reference survives when a nested delivery grows
    // _receiverLists.
    std::vector<Ref<Component>>& out = *_receiverLists[_deliveryDepth++];
    out.clear();
    GameObject& go = c.gameObject();
    for (auto& comp : go.components()) out.push_back(Ref<Component>(comp.get()));
    if (hearer && hearer != &go)
        for (auto& comp : hearer->components()) out.push_back(Ref<Component>(comp.get()));
    return out;
}

void PhysicsWorld::DeliverTrigger(Callback kind, Collider2D& self, Collider2D& other,
                                  const Ref<GameObject>* hearer) {
    if (_detached) return;
    // A null hearer pointer means look it up; a given reference that is now empty means there is
    // no second object to tell.
    std::vector<Ref<Component>>& receivers = Receivers(self, hearer ? hearer->Get() : HearerOf(self));
    Ref<Collider2D> otherRef(&other);
    for (auto& r : receivers) {
        Component* comp = r.Get();
        Collider2D* o = otherRef.Get();
        // A destroyed other ends the delivery, while a destroyed component is merely skipped.
        if (!o) break;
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
    ReleaseReceivers();
}

// The receiver is c.otherCollider, the reverse of what the name suggests; c.collider is the one it
// touched.
void PhysicsWorld::DeliverCollision(Callback kind, const Collision2D& c, const Ref<GameObject>* hearer) {
    if (_detached) return;
    std::vector<Ref<Component>>& receivers =
        Receivers(*c.otherCollider, hearer ? hearer->Get() : HearerOf(*c.otherCollider));
    Ref<Collider2D> self(c.otherCollider), other(c.collider);
    for (auto& r : receivers) {
        Component* comp = r.Get();
        // The Collision2D holds plain pointers to both colliders, so neither may be gone when the
        // next component reads it.
        if (!self || !other) break;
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
    ReleaseReceivers();
}

}  // namespace engine
