#pragma once
// Inside the physics module only: the Box2D world behind the components. Nothing outside
// src/engine/physics includes this file.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class Transform;
struct ColliderRecord;

/// A simulation body: a Rigidbody2D's, or the private static body of a collider without one.
struct BodyRecord {
    Rigidbody2D* rb = nullptr;
    GameObject* owner = nullptr;  // object whose transform is the body's frame
    b2Body* body = nullptr;
    uint64_t syncedVersion = 0;  // owner transform version the body matches
    float syncedAngle = 0.0f;    // body angle (radians) at that version
    std::vector<ColliderRecord*> colliders;
    bool propsDirty = true;
    bool massDirty = true;
    bool hasMove = false;
    b2Vec2 moveTarget{0, 0};
    b2Vec2 savedVelocity{0, 0};
    bool restoreVelocity = false;

    /// Dynamic or kinematic: a side of a trigger pair must have one.
    bool Moves() const;
};

struct ColliderRecord {
    Collider2D* collider = nullptr;
    GameObject* go = nullptr;
    uint64_t serial = 0;
    BodyRecord* body = nullptr;             // attached body
    std::unique_ptr<BodyRecord> ownStatic;  // used when no Rigidbody2D is above
    std::vector<b2Fixture*> fixtures;
    PhysicsShapeList built;  // the outline the fixtures were made from, in body space
    uint64_t syncedVersion = 0;
    Affine2D toBody;
    int layer = 0;
    bool trigger = false;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool valid = false;  // has a usable shape
    bool warned = false;
    // The body's object when it is not the collider's own: it hears the collider's callbacks too.
    // Changed only when the collider attaches elsewhere, so a pair's exit reaches whoever heard its enter.
    Ref<GameObject> hearer;
};

/// Query shapes are made this much smaller, so shapes that only touch a collider (a room placed flush
/// against another, a grid node beside a wall) do not overlap it.
constexpr float kQueryShrink = 1.0e-4f;

struct QueryFilter {
    uint32_t layerMask = 0xffffffffu;
    bool triggers = true;
    const Collider2D* skip = nullptr;
};

/// The Box2D world of one engine world and the bookkeeping between it and the scene objects.
class PhysicsWorld : public b2ContactFilter, public b2ContactListener {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // Components come and go.
    void AddCollider(Collider2D& c);
    /// Removes the collider; its trigger pairs report their exits at once unless `notify` is false.
    void RemoveCollider(Collider2D& c, bool notify = true);
    void ColliderChanged(Collider2D& c);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void BodyChanged(Rigidbody2D& rb);
    /// The world is going: forget every object without calling back.
    void Detach();

    /// Brings the Box2D world up to the scene's current state (before steps and queries).
    void Sync();
    /// One fixed step: sync, simulate, write back, then collision and trigger callbacks.
    void Step(float dt);
    void LayerMatrixChanged() { _matrixDirty = true; }

    // Queries (each syncs first unless told not to).
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& f);
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& f,
                    std::vector<RaycastHit2D>& out);
    /// Overlaps of a query shape (already in world space), nearest to `centre` first.
    void Overlap(const b2Shape& shape, Vec2 centre, const QueryFilter& f, std::vector<Collider2D*>& out,
                 bool firstOnly);
    void OverlapPoint(Vec2 point, const QueryFilter& f, std::vector<Collider2D*>& out, bool firstOnly);
    /// Any solid (non-trigger) collider in the mask overlapping the circle; no sync, no allocation.
    bool AnySolidInCircle(Vec2 centre, float radius, uint32_t mask);
    /// A grid scan of the area is about to probe circles of this radius: sync once and bin the solid
    /// colliders there, so each probe tests only its neighbours. Warm scans allocate nothing.
    void BeginScan(Vec2 min, Vec2 max, float radius, uint32_t mask);
    /// AnySolidInCircle, answered from the scan's bins when it lies in the scanned area.
    bool ScanBlocked(Vec2 centre, float radius, uint32_t mask);
    void EndScan() { _scan.active = false; }
    /// True when a circle (world units) overlaps the fixture's shape; polygons without their skin.
    static bool CircleHitsFixture(b2Vec2 centre, float radius, const b2Fixture& f);

    // Body state for Rigidbody2D.
    b2Body* BodyOf(const Rigidbody2D& rb) const;
    const ColliderRecord* RecordOf(const Collider2D& c) const;
    bool IsStepping() const { return _stepping; }

    // Box2D callbacks.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

    b2World& world() { return _world; }
    /// Gap between two shapes, negative or zero when they overlap (or touch); polygons without their
    /// collision skin, circles with their radius.
    static float Separation(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

  private:
    friend struct PhysicsTriggers;
    void CreateBody(BodyRecord& br);
    void ApplyBodyProps(BodyRecord& br);
    void ApplyMass(BodyRecord& br);
    void Teleport(BodyRecord& br);
    void Attach(ColliderRecord& cr);
    void SetBody(ColliderRecord& cr, BodyRecord* body);
    void DestroyFixtures(ColliderRecord& cr);
    /// The collider's outline in its body's space; empty (and warned about once) when it has none.
    bool BodyShapes(ColliderRecord& cr, PhysicsShapeList& out);
    void BuildFixtures(ColliderRecord& cr, PhysicsShapeList& shapes);
    void SyncCollider(ColliderRecord& cr);
    void WriteBack(BodyRecord& br);
    /// Colliders whose shape holds the point, in creation order, each once.
    void Holding(Vec2 point, const QueryFilter& f, std::vector<ColliderRecord*>& out);
    BodyRecord* BodyForObject(GameObject* go) const;

    // Triggers (PhysicsTriggers.cpp).
    void FindTriggerPairs(std::vector<std::pair<ColliderRecord*, ColliderRecord*>>& out);
    void UpdateTriggers();

    // Pairs, contacts and callback delivery (PhysicsContacts.cpp).
    enum class Callback { Enter, Stay, Exit };
    /// Two colliders overlapping (triggers) or touching (solids) at the last step.
    struct PairState {
        std::pair<uint64_t, uint64_t> key;  // creation indexes, lower first
        ColliderRecord* a;                  // the lower creation index
        ColliderRecord* b;
        uint8_t heard;  // bit 0: a's side has heard the enter, bit 1: b's
    };
    static PairState* FindPair(std::vector<PairState>& list, const ColliderRecord* a,
                               const ColliderRecord* b);
    /// A solid contact of the step, while the step's touches are gathered.
    struct Touch {
        std::pair<uint64_t, uint64_t> key;
        ColliderRecord* a;
        ColliderRecord* b;
        b2Contact* contact;
        uint32_t order;  // place in Box2D's contact list, for a stable sort
    };
    void FindTouches(std::vector<Touch>& out);
    /// Enter, stay and exit of solid pairs, from the touches before and after the step.
    void UpdateCollisions();
    /// Appends the contact's points as `self` sees them to `points`; returns the other side's velocity
    /// minus self's at the first point, as they are now.
    static Vec2 Gather(b2Contact* contact, const ColliderRecord& self, std::vector<ContactPoint2D>& points);
    struct PairEvent {
        Callback kind;
        Ref<Collider2D> a, b;           // a: the lower creation index
        Vec2 relativeVelocity{};        // solids: as a sees it
        uint32_t first = 0, count = 0;  // solids: a's view of the contact points in _contactPoints
    };
    /// Delivers each event to both sides, lower creation index first, skipping pairs a callback ended.
    void DeliverPairEvents(const std::vector<PairEvent>& events, std::vector<PairState>& list,
                           bool collision);
    /// Fills `out` with what one side of a solid event receives; rigidbodies as they are now.
    void Fill(const PairEvent& e, Collider2D& a, Collider2D& b, bool forA, Collision2D& out) const;

    /// A pair that ended outside a step (a side left or moved to another body): exits still due.
    struct Ending {
        bool collision;
        Ref<Collider2D> self, other;
        Ref<GameObject> selfHearer;  // who heard self's side
        bool selfHeard, otherHeard;  // only a side that heard the enter hears the exit
    };
    /// Takes every pair of the collider out of both lists.
    void TakePairs(ColliderRecord& cr, std::vector<Ending>& out);
    void DeliverEndings(const std::vector<Ending>& endings);
    /// The collider now reports to another body's object: its pairs end for the old one.
    void Rehome(ColliderRecord& cr, GameObject* hearer);
    /// Delivers the exits of rehomed pairs (all, or those of one collider).
    void DeliverRehomed(const Collider2D* only = nullptr);
    void DeliverTrigger(Callback kind, Collider2D& self, Collider2D& other,
                        const Ref<GameObject>* hearer = nullptr);
    void DeliverCollision(Callback kind, const Collision2D& c, const Ref<GameObject>* hearer = nullptr);
    GameObject* HearerOf(const Collider2D& c) const;
    /// The components that hear a collider's callbacks, in a list kept until the matching Release.
    std::vector<Ref<Component>>& Receivers(Collider2D& c, GameObject* hearer);
    void ReleaseReceivers() { --_deliveryDepth; }

    struct ScanCache {
        bool active = false;
        float radius = 0.0f;
        uint32_t mask = 0;
        b2Vec2 lo{0, 0}, hi{0, 0};
        float cell = 1.0f;
        int cols = 0, rows = 0;
        std::vector<b2Fixture*> candidates;
        std::vector<b2AABB> boxes;
        std::vector<int> binStart;  // bin b holds binItems[binStart[b] .. binStart[b + 1])
        std::vector<int> binItems;
        std::vector<int> fill;
    };

    b2World _world;
    ScanCache _scan;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<std::unique_ptr<ColliderRecord>> _colliders;
    std::unordered_map<const GameObject*, BodyRecord*> _bodyByObject;
    bool _matrixDirty = false;
    bool _stepping = false;
    bool _detached = false;

    // Trigger pairs overlapping and solid pairs touching after the last step, each list by key.
    std::vector<PairState> _triggerPairs, _nextTriggerPairs;
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> _scratchPairs;
    std::vector<PairState> _touches, _nextTouches;
    std::vector<Touch> _scratchTouches;
    // Counts pairs ended outside the step's own bookkeeping, so the delivery loops look a pair up again
    // only when a callback may have ended it.
    uint64_t _pairsEnded = 0;
    // Receiver lists, one per nesting level of delivery (a callback may cause another delivery).
    std::vector<std::unique_ptr<std::vector<Ref<Component>>>> _receiverLists;
    size_t _deliveryDepth = 0;

    // First touches caught during the step (velocities before the solver parts them).
    struct FirstTouch {
        std::pair<uint64_t, uint64_t> key;
        uint32_t seq;
        Vec2 relativeVelocity;  // as the lower-keyed side sees it
        uint32_t first, count;  // its view of the points in _firstTouchPoints
    };
    std::vector<FirstTouch> _firstTouches;
    std::vector<ContactPoint2D> _firstTouchPoints;
    // The step's solid events, kept between steps so a warm step allocates nothing for them.
    std::vector<PairEvent> _enters, _stays, _exits;
    std::vector<ContactPoint2D> _contactPoints;
    Collision2D _delivered;

    // Pairs whose collider attached to another body since the last step.
    std::vector<Ending> _rehomed;
};

}  // namespace engine
