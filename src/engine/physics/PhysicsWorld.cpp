/*
 * Keeps a Box2D world in line with the scene and carries the simulated motion back to it.
 * Components register records, and most later changes only set dirty flags; Sync then creates or
 * moves bodies, attaches colliders, rebuilds outlines and sets masses, in that order. Step runs
 * Sync, simulates, writes the results to the transforms and only then delivers callbacks. Records
 * and components point at each other, so removal and Detach must clear both directions.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
constexpr float kMinRadius = 0.005f;

// Data may carry values the setters would refuse; the simulation never sees them.
float Mass(const Rigidbody2D& rb) {
    // A zero, negative, infinite or NaN mass becomes 1, so ApplyMass can divide and scale without
    // spreading bad numbers.
    return std::isfinite(rb.mass()) && rb.mass() > 0.0f ? rb.mass() : 1.0f;
}
float Damping(float d) {
    return std::isfinite(d) && d > 0.0f ? d : 0.0f;
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Box2D turns polygons it cannot hull into a 1 x 1 box, so thin ones become circles here first.
bool UsablePolygon(const PhysicsShape& s) {
    if (s.count < 3) return false;
    float area = 0.0f;
    for (int i = 0; i < s.count; ++i) {
        Vec2 a = s.points[i], b = s.points[(i + 1) % s.count];
        if (Vec2::Distance(a, b) < 4.0f * b2_linearSlop) return false;
        area += a.x * b.y - a.y * b.x;
    }
    return std::fabs(area) * 0.5f > 1e-5f;
}

// Uses the centre of the bounding box and half its longer side, so a 1 by 0.01 sliver becomes a
// circle of radius 0.5.
PhysicsShape CircleAround(const PhysicsShape& s) {
    Vec2 lo = s.points[0], hi = s.points[0];
    for (int i = 1; i < s.count; ++i) {
        lo = {std::min(lo.x, s.points[i].x), std::min(lo.y, s.points[i].y)};
        hi = {std::max(hi.x, s.points[i].x), std::max(hi.y, s.points[i].y)};
    }
    return PhysicsShape::Circle((lo + hi) * 0.5f,
                                std::max(kMinRadius, 0.5f * std::max(hi.x - lo.x, hi.y - lo.y)));
}
}  // namespace

// A collider's private body has no Rigidbody2D and therefore counts as not moving.
bool BodyRecord::Moves() const {
    return rb && rb->bodyType() != RigidbodyType2D::Static;
}

PhysicsWorld::PhysicsWorld() : _world(b2Vec2(0.0f, 0.0f)) {
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
}

PhysicsWorld::~PhysicsWorld() {
    Detach();
}

// Runs once; the destructor may call it again to no effect. Components can outlive this world, so
// their pointers back are cleared, and afterwards adding, syncing and stepping return at once.
void PhysicsWorld::Detach() {
    if (_detached) return;
    _detached = true;
    for (auto& cr : _colliders) {
        cr->collider->_record = nullptr;
        cr->collider->_physics = nullptr;
    }
    for (auto& br : _bodies) {
        br->rb->_record = nullptr;
        br->rb->_physics = nullptr;
    }
    _triggerPairs.clear();
    _touches.clear();
    _firstTouches.clear();
    _rehomed.clear();
}

// --- registration ------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    // A second call for the same collider does nothing. The new record starts dirty, so its body
    // and fixtures are made at the next Sync, not here.
    if (_detached || c._record) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->go = &c.gameObject();
    rec->serial = c._serial;
    rec->layer = rec->go->layer();
    rec->trigger = c.isTrigger();
    c._record = rec.get();
    c._physics = this;
    _colliders.push_back(std::move(rec));
}

// The order matters: pairs are taken while the record is still whole, fixtures go while their body
// is known, and the record is erased before any callback runs. A callback that removes this
// collider again then finds no record and returns.
void PhysicsWorld::RemoveCollider(Collider2D& c, bool notify) {
    ColliderRecord* cr = c._record;
    if (!cr) return;
    std::vector<Ending> endings;
    TakePairs(*cr, endings);
    DestroyFixtures(*cr);
    SetBody(*cr, nullptr);
    if (cr->ownStatic && cr->ownStatic->body) _world.DestroyBody(cr->ownStatic->body);
    auto it = std::find_if(_colliders.begin(), _colliders.end(), [&](auto& r) { return r.get() == cr; });
    c._record = nullptr;
    c._physics = nullptr;
    if (it != _colliders.end()) _colliders.erase(it);
    if (!notify) {
        // Exits still waiting from an earlier change of body are dropped too, whichever side this
        // collider is on.
        std::erase_if(_rehomed, [&](const Ending& r) { return r.self == &c || r.other == &c; });
        return;
    }
    // Both sides hear of the exit at once, the leaving collider's own object included.
    DeliverRehomed(&c);
    DeliverEndings(endings);
}

void PhysicsWorld::ColliderChanged(Collider2D& c) {
    if (c._record) c._record->shapeDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (_detached || rb._record) return;
    GameObject* owner = &rb.gameObject();
    // One object carries at most one body. The refused component gets no record, so later calls to
    // remove or change it do nothing.
    if (_bodyByObject.count(owner)) {
        Log::Warning("A second Rigidbody2D on '" + owner->name + "' is ignored");
        return;
    }
    auto rec = std::make_unique<BodyRecord>();
    rec->rb = &rb;
    rec->owner = owner;
    rb._record = rec.get();
    rb._physics = this;
    _bodyByObject[owner] = rec.get();
    _bodies.push_back(std::move(rec));
    // Adding a body does not change any transform version, so SyncCollider would not notice it;
    // colliders below are told to look for their body again.
    for (Collider2D* c : owner->GetComponentsInChildren<Collider2D>(true))
        if (c->_record) c->_record->attachDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    BodyRecord* br = rb._record;
    if (!br) return;
    rb._record = nullptr;
    rb._physics = nullptr;
    if (br->body) {
        // The velocity goes back to the component, from which CreateBody reads it if the body
        // returns. While a requested move is under way the saved velocity is the real one, as the
        // body's current one only serves the move.
        b2Vec2 v = br->restoreVelocity ? br->savedVelocity : br->body->GetLinearVelocity();
        rb._velocity = {v.x, v.y};
        rb._angularVelocity = br->body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    // Works on a copy because SetBody erases from br->colliders. Fixtures go before the body,
    // since DestroyBody would free them and leave dangling pointers in the records. Each collider
    // finds a new body at the next Sync.
    for (ColliderRecord* cr : std::vector<ColliderRecord*>(br->colliders)) {
        DestroyFixtures(*cr);
        SetBody(*cr, nullptr);
        cr->attachDirty = true;
    }
    if (br->body) _world.DestroyBody(br->body);
    _bodyByObject.erase(br->owner);
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](auto& r) { return r.get() == br; });
    if (it != _bodies.end()) _bodies.erase(it);
}

void PhysicsWorld::BodyChanged(Rigidbody2D& rb) {
    if (rb._record) {
        rb._record->propsDirty = true;
        // Changing the type or fixed rotation makes Box2D recompute the mass from the shapes, so
        // the chosen mass has to be set again.
        rb._record->massDirty = true;
    }
}

b2Body* PhysicsWorld::BodyOf(const Rigidbody2D& rb) const {
    return rb._record ? rb._record->body : nullptr;
}
const ColliderRecord* PhysicsWorld::RecordOf(const Collider2D& c) const {
    return c._record;
}

// The search starts at the object itself and climbs, so the nearest body wins.
BodyRecord* PhysicsWorld::BodyForObject(GameObject* go) const {
    for (; go; go = go->parent()) {
        auto it = _bodyByObject.find(go);
        if (it != _bodyByObject.end()) return it->second;
    }
    return nullptr;
}

// --- bringing Box2D up to date -------------------------------------------------

void PhysicsWorld::CreateBody(BodyRecord& br) {
    const Transform& t = br.owner->transform();
    const Affine2D& m = t.World();
    b2BodyDef def;
    def.position.Set(m.tx, m.ty);
    def.angle = PhysicsMath::Angle(m);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&br);
    if (Rigidbody2D* rb = br.rb) {
        def.type = ToB2(rb->_bodyType);
        def.linearDamping = Damping(rb->_drag);
        def.angularDamping = Damping(rb->_angularDrag);
        def.fixedRotation = rb->_freezeRotation;
        def.linearVelocity.Set(rb->_velocity.x, rb->_velocity.y);
        def.angularVelocity = rb->_angularVelocity * Mathf::Deg2Rad;
        def.awake = !rb->_sleepRequested;
        // A sleep request is used up by one creation; a body made again later starts awake unless
        // asked anew.
        rb->_sleepRequested = false;
    } else {
        def.type = b2_staticBody;
    }
    br.body = _world.CreateBody(&def);
    br.syncedVersion = t.version();
    br.syncedAngle = def.angle;
    // The definition already carried the properties, but the mass depends on fixtures that do not
    // exist yet.
    br.propsDirty = false;
    br.massDirty = true;
}

void PhysicsWorld::ApplyBodyProps(BodyRecord& br) {
    br.propsDirty = false;
    Rigidbody2D* rb = br.rb;
    if (!rb || !br.body) return;
    if (br.body->GetType() != ToB2(rb->_bodyType)) br.body->SetType(ToB2(rb->_bodyType));
    br.body->SetLinearDamping(Damping(rb->_drag));
    br.body->SetAngularDamping(Damping(rb->_angularDrag));
    if (br.body->IsFixedRotation() != rb->_freezeRotation) br.body->SetFixedRotation(rb->_freezeRotation);
}

void PhysicsWorld::ApplyMass(BodyRecord& br) {
    br.massDirty = false;
    Rigidbody2D* rb = br.rb;
    if (!rb || !br.body || br.body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from shape areas; the body's mass is set instead, keeping the inertia's shape.
    br.body->ResetMassData();
    b2MassData md;
    br.body->GetMassData(&md);
    const float mass = Mass(*rb);
    if (md.mass > 0.0f) {
        // Fixtures have density 1, so the shapes give a raw mass that is scaled to the wanted one.
        // If they weigh 2 and the body should weigh 6, the inertia is tripled.
        md.I *= mass / md.mass;
    } else {
        // With no solid fixtures there is no mass to scale, so the body gets its origin as centre
        // and the inertia of a disc of radius 1.
        md.center.SetZero();
        md.I = 0.5f * mass;
    }
    md.mass = mass;
    br.body->SetMassData(&md);
    // Pending pushes wait until the mass is set, because an impulse changes velocity by impulse /
    // mass: 6 on a mass of 2 adds 3. On a body that is not dynamic they stay pending.
    if (rb->_pendingImpulse != Vec2{}) {
        br.body->ApplyLinearImpulseToCenter(b2Vec2(rb->_pendingImpulse.x, rb->_pendingImpulse.y), true);
        rb->_pendingImpulse = {};
    }
    if (rb->_pendingForce != Vec2{}) {
        br.body->ApplyForceToCenter(b2Vec2(rb->_pendingForce.x, rb->_pendingForce.y), true);
        rb->_pendingForce = {};
    }
}

// Puts the body where its object is and leaves its velocity alone. The stored version stops the
// next Sync from repeating this, and the stored angle is the base from which WriteBack measures
// turning.
void PhysicsWorld::Teleport(BodyRecord& br) {
    const Transform& t = br.owner->transform();
    const Affine2D& m = t.World();
    const float angle = PhysicsMath::Angle(m);
    br.body->SetTransform(b2Vec2(m.tx, m.ty), angle);
    if (br.body->GetType() != b2_staticBody) br.body->SetAwake(true);
    br.syncedVersion = t.version();
    br.syncedAngle = angle;
}

// Changes the links only. Callers destroy the fixtures first, since DestroyFixtures reaches them
// through cr.body. Both bodies need a new mass, and the outline must be rebuilt in the new body's
// space.
void PhysicsWorld::SetBody(ColliderRecord& cr, BodyRecord* body) {
    if (cr.body == body) return;
    if (cr.body) {
        std::erase(cr.body->colliders, &cr);
        cr.body->massDirty = true;
    }
    cr.body = body;
    if (body) {
        body->colliders.push_back(&cr);
        body->massDirty = true;
    }
    cr.shapeDirty = true;
}

void PhysicsWorld::Attach(ColliderRecord& cr) {
    cr.attachDirty = false;
    BodyRecord* target = BodyForObject(cr.go);
    GameObject* hearer = target && target->owner != cr.go ? target->owner : nullptr;
    // Comes before the switch so that the pairs end for the object that heard them begin.
    if (hearer != cr.hearer.Get()) Rehome(cr, hearer);
    if (target) {
        if (cr.ownStatic) {
            DestroyFixtures(cr);
            // The collider must leave its private body before that record is freed, or cr.body
            // would dangle.
            if (cr.body == cr.ownStatic.get()) SetBody(cr, nullptr);
            if (cr.ownStatic->body) _world.DestroyBody(cr.ownStatic->body);
            cr.ownStatic.reset();
        }
    } else {
        if (!cr.ownStatic) {
            cr.ownStatic = std::make_unique<BodyRecord>();
            cr.ownStatic->owner = cr.go;
        }
        target = cr.ownStatic.get();
    }
    // A collider that is already on the right body keeps its fixtures and their contacts.
    if (target != cr.body) {
        DestroyFixtures(cr);
        SetBody(cr, target);
    }
}

void PhysicsWorld::DestroyFixtures(ColliderRecord& cr) {
    if (cr.fixtures.empty()) return;
    for (b2Fixture* f : cr.fixtures) cr.body->body->DestroyFixture(f);
    cr.fixtures.clear();
    cr.body->massDirty = true;
}

bool PhysicsWorld::BodyShapes(ColliderRecord& cr, PhysicsShapeList& out) {
    out.clear();
    const char* why = "no shape";
    if (!cr.collider->BuildShapes(out, why)) {
        out.clear();
        if (!cr.warned) {
            Log::Warning(std::string(cr.collider->TypeName()) + " on '" + cr.go->name + "': " + why +
                         "; it takes no part in physics");
            cr.warned = true;
        }
        return false;
    }
    // Success rearms the warning, so a shape that fails again later is reported again.
    cr.warned = false;
    for (PhysicsShape& s : out) {
        // The map is applied before the polygon test because scaling can flatten a good outline.
        s = s.Transformed(cr.toBody);
        if (s.kind == PhysicsShape::Kind::Polygon && !UsablePolygon(s)) s = CircleAround(s);
        if (s.kind == PhysicsShape::Kind::Circle) s.radius = std::max(s.radius, kMinRadius);
    }
    return true;
}

namespace {
bool Near(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) <= 1e-5f && std::fabs(a.y - b.y) <= 1e-5f;
}

// The same outline, whatever order a polygon lists its points in (a mirrored box lists them backwards).
bool SameShapes(const PhysicsShapeList& a, const PhysicsShapeList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const PhysicsShape &x = a[i], &y = b[i];
        if (x.kind != y.kind) return false;
        if (x.kind == PhysicsShape::Kind::Circle) {
            if (!Near(x.center, y.center) || std::fabs(x.radius - y.radius) > 1e-5f) return false;
            continue;
        }
        if (x.count != y.count) return false;
        // Looks for each point of one polygon anywhere in the other, so a square turned by 90
        // degrees about its centre still matches. The shapes themselves must come in the same
        // order.
        for (int p = 0; p < x.count; ++p) {
            bool found = false;
            for (int q = 0; q < y.count && !found; ++q) found = Near(x.points[p], y.points[q]);
            if (!found) return false;
        }
    }
    return true;
}
}  // namespace

void PhysicsWorld::BuildFixtures(ColliderRecord& cr, PhysicsShapeList& shapes) {
    DestroyFixtures(cr);
    cr.shapeDirty = false;
    cr.built = shapes;
    // An empty outline leaves the collider without fixtures, and trigger searches skip it until a
    // later build succeeds.
    cr.valid = !shapes.empty();
    if (!cr.valid) return;
    b2FixtureDef fd;
    // Triggers get no density so that they add nothing to the body's mass; solids use 1, which
    // ApplyMass rescales.
    fd.density = cr.trigger ? 0.0f : 1.0f;
    fd.friction = kFriction;
    fd.isSensor = cr.trigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&cr);
    for (const PhysicsShape& s : shapes) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (s.kind == PhysicsShape::Kind::Circle) {
            circle.m_p.Set(s.center.x, s.center.y);
            circle.m_radius = s.radius;
            fd.shape = &circle;
        } else {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < s.count; ++i) pts[i].Set(s.points[i].x, s.points[i].y);
            polygon.Set(pts, s.count);
            fd.shape = &polygon;
        }
        // CreateFixture clones the shape, so the locals may go out of scope with each pass.
        cr.fixtures.push_back(cr.body->body->CreateFixture(&fd));
    }
    cr.body->massDirty = true;
}

void PhysicsWorld::SyncCollider(ColliderRecord& cr) {
    const Transform& t = cr.collider->transform();
    const uint64_t version = t.version();
    const bool moved = version != cr.syncedVersion;
    if (!cr.attachDirty && moved) {
        // A move may have been a reparent: the body above may be another one now.
        if (cr.body && cr.body->rb) {
            if (BodyForObject(cr.go) != cr.body) cr.attachDirty = true;
        } else if (BodyForObject(cr.go)) {
            cr.attachDirty = true;
        }
    }
    if (cr.attachDirty) Attach(cr);
    BodyRecord& br = *cr.body;
    // Sync has already created or moved bodies that belong to a Rigidbody2D; a private static body
    // is handled here, before fixtures need it.
    if (!br.rb) {
        if (!br.body) {
            CreateBody(br);
        } else if (moved) {
            Teleport(br);
        }
    }
    const int layer = cr.go->layer();
    if (layer != cr.layer) {
        cr.layer = layer;
        // Refilter makes Box2D reconsider the pairs without rebuilding fixtures.
        for (b2Fixture* f : cr.fixtures) f->Refilter();
    }
    if (cr.collider->isTrigger() != cr.trigger) {
        cr.trigger = cr.collider->isTrigger();
        cr.shapeDirty = true;
    }
    bool reposed = false;
    if (moved || cr.shapeDirty) {
        // The pose is relative to the body: unscaled and unturned, a collider at (12, 0) on a body
        // at (10, 0) gets an offset of (2, 0). A child carried along by its body keeps that
        // offset, so its fixtures are left alone.
        Affine2D toBody = PhysicsMath::RigidInverse(br.owner->transform().World()) * t.World();
        if (!PhysicsMath::NearlyEqual(toBody, cr.toBody)) {
            cr.toBody = toBody;
            reposed = true;
        }
    }
    if (cr.shapeDirty || reposed) {
        PhysicsShapeList shapes;
        BodyShapes(cr, shapes);
        // Turning round a symmetric collider changes nothing: keep its fixtures and their contacts.
        if (cr.shapeDirty || !SameShapes(shapes, cr.built)) BuildFixtures(cr, shapes);
    }
    cr.syncedVersion = version;
}

// Bodies come first because fixtures are created on them, and masses last because any fixture
// change alters them.
void PhysicsWorld::Sync() {
    if (_detached) return;
    _scan.active = false;  // the world may change from here on
    if (_matrixDirty) {
        _matrixDirty = false;
        for (auto& cr : _colliders)
            for (b2Fixture* f : cr->fixtures) f->Refilter();
    }
    for (auto& br : _bodies) {
        if (!br->body) {
            CreateBody(*br);
        } else if (br->owner->transform().version() != br->syncedVersion) {
            Teleport(*br);
        }
        if (br->propsDirty) ApplyBodyProps(*br);
    }
    for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
    for (auto& br : _bodies)
        if (br->massDirty) ApplyMass(*br);
}

// --- the step --------------------------------------------------------------------

void PhysicsWorld::WriteBack(BodyRecord& br) {
    // Static bodies are skipped, as the simulation does not move them.
    if (!br.rb || !br.body || br.body->GetType() == b2_staticBody) return;
    Transform& t = br.owner->transform();
    const b2Vec2 p = br.body->GetPosition();
    const float angle = br.body->GetAngle();
    const Affine2D& m = t.World();
    const bool moved = p.x != m.tx || p.y != m.ty;
    const bool turned = angle != br.syncedAngle && !br.body->IsFixedRotation();
    if (!moved && !turned) return;
    if (moved) t.SetPosition({p.x, p.y, t.position().z});
    if (turned) {
        // Turning the whole object by d: a mirrored object's own angle turns the other way.
        Vec3 e = t.eulerAngles();
        // Only the change is added. From a synced 0.5 rad to 0.6 rad the object turns by about 5.7
        // degrees, or by -5.7 when mirrored.
        const float d = (angle - br.syncedAngle) * Mathf::Rad2Deg;
        e.z += t.IsMirrored() ? -d : d;
        t.SetEulerAngles(e);
    }
    // Records the version this write produced, so the next Sync does not take it for an outside
    // move and teleport the body.
    br.syncedVersion = t.version();
    br.syncedAngle = angle;
}

void PhysicsWorld::Step(float dt) {
    // Written as a negated comparison so that a NaN dt is refused along with zero and negative
    // ones.
    if (_detached || !(dt > 0.0f)) return;
    Sync();
    for (auto& br : _bodies) {
        if (!br->hasMove || !br->body) continue;
        // A move request lasts one step, and a static body discards it.
        br->hasMove = false;
        b2Body* b = br->body;
        if (b->GetType() == b2_staticBody) continue;
        br->savedVelocity = b->GetLinearVelocity();
        br->restoreVelocity = true;
        // Picks the velocity that covers the distance in one step: 0.5 units at dt 0.02 needs 25.
        // With damping 5 a dynamic body gets 25 * 1.1 = 27.5, which damping brings back to 25.
        b2Vec2 v = (1.0f / dt) * (br->moveTarget - b->GetPosition());
        // Damping scales the velocity by 1 / (1 + dt * damping) before it moves the body.
        if (b->GetType() == b2_dynamicBody) v *= 1.0f + dt * b->GetLinearDamping();
        b->SetLinearVelocity(v);
        b->SetAwake(true);
    }
    _firstTouches.clear();
    _stepping = true;
    _world.Step(dt, kVelocityIterations, kPositionIterations);
    _stepping = false;
    for (size_t i = 0; i < _bodies.size(); ++i) {
        BodyRecord& br = *_bodies[i];
        WriteBack(br);
        if (br.restoreVelocity) {
            br.restoreVelocity = false;
            // The earlier velocity returns before any callback runs, so a move leaves no speed
            // behind.
            if (br.body) br.body->SetLinearVelocity(br.savedVelocity);
        }
    }

    // Callbacks may create, move or destroy anything; each one is checked before it is delivered.
    DeliverRehomed();
    // Exits of pairs that ended through a change of body have just gone out, so they precede this
    // step's enters.
    UpdateCollisions();
    UpdateTriggers();
}

}  // namespace engine
