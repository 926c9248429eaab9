// Things that change while the world runs: pushes between steps, colliders and bodies coming and
// going, triggers switched on over what they already cover.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "unit/engine/GameLayers.h"

using namespace phys;

namespace {

// Runs a hook from a chosen phase of the frame, once.
class Hook : public Component {
  public:
    // Each is optional, and an empty one is skipped. A hook is used up by its first run, so it has
    // to be set again to fire again.
    std::function<void()> onUpdate, onFixedUpdate, onTrigger;
    void Update() override { Run(onUpdate); }
    void FixedUpdate() override { Run(onFixedUpdate); }
    void OnTriggerEnter2D(Collider2D&) override { Run(onTrigger); }

  private:
    static void Run(std::function<void()>& fn) {
        if (!fn) return;
        // The function is taken out and the member cleared before the call, so the hook cannot
        // fire twice even if the call leads back here. The explicit null is needed because a
        // moved-from std::function is not guaranteed to be empty.
        auto f = std::move(fn);
        fn = nullptr;
        f();
    }
};

// Works on a copy and drops the events of one kind. The spaces around the kind make it match the
// word in the middle, so "area stay visitor" goes for "stay" while an object whose name merely
// contains it does not.
Events Without(Events e, const std::string& kind) {
    std::erase_if(e, [&](const std::string& s) { return s.find(" " + kind + " ") != std::string::npos; });
    return e;
}

}  // namespace

TEST_F(PhysicsTest, AForceAddedBetweenStepsActsAtTheNextStepOnly) {
    // The places a push can come from. All but FixedUpdate come too late for the simulation of
    // their own frame, or outside it, and so have to wait for the next step.
    enum class From { Update, OutsideTheFrame, TriggerCallback, PausedFrame, FixedUpdate };
    struct Case {
        From from;
        const char* name;
    };
    const Case cases[] = {{From::Update, "Update"},
                          {From::OutsideTheFrame, "between frames"},
                          {From::TriggerCallback, "trigger callback"},
                          {From::PausedFrame, "Update of a paused frame"},
                          {From::FixedUpdate, "FixedUpdate (same step)"}};
    for (const Case& c : cases) {
        // GameObject::Create takes no world, so the fixture's helpers put their objects into this
        // newer one, and it is w that must be stepped, not the fixture's world.
        World w;
        GameObject* go = Object("box", {0, 0});
        Box(go, {1, 1});
        Rigidbody2D* rb = Body(go);
        rb->SetMass(2.0f);
        auto* hook = go->AddComponent<Hook>();
        // Parked well away from the box, so that no trigger enter happens until the callback case
        // moves it.
        GameObject* area = Object("area", {5, 5});
        Box(area, {1, 1}, true);
        w.Step(0.02f);  // the body exists and has its mass
        ASSERT_EQ(rb->velocity(), Vec2(0, 0));

        // A plain force, not an impulse: its effect is scaled by the step length and divided by
        // the mass.
        auto push = [rb] { rb->AddForce({10, 0}); };
        switch (c.from) {
            case From::Update:
            case From::PausedFrame:
                hook->onUpdate = push;
                break;
            case From::FixedUpdate:
                hook->onFixedUpdate = push;
                break;
            case From::TriggerCallback:
                hook->onTrigger = push;
                // Placed over the box, the area makes the next step report an enter, and the push
                // then runs inside that callback, after the step has already moved the bodies.
                area->transform().SetPosition({0, 0, 0});
                break;
            case From::OutsideTheFrame:
                push();
                break;
        }
        auto frame = [&](bool paused) {
            // The time scale is global, so it is put back straight after the step; otherwise a
            // paused frame would also freeze the cases that follow. At 0 the frame still runs
            // Update but no physics step.
            Time::timeScale = paused ? 0.0f : 1.0f;
            w.Step(0.02f);
            Time::timeScale = 1.0f;
        };
        // The push between frames has already been made above, so running a frame here would use
        // it up before the check that nothing has moved.
        if (c.from != From::OutsideTheFrame) frame(c.from == From::PausedFrame);  // the push happens here
        // Acceleration is 10 / 2 = 5, and one step of 0.02 turns it into a speed of 0.1.
        const float expected = 10.0f / 2.0f * 0.02f;
        // FixedUpdate runs before the simulation of the same step, so its push already shows and
        // the waiting checks below do not apply.
        if (c.from == From::FixedUpdate) {
            EXPECT_NEAR(rb->velocity().x, expected, 1e-5f) << c.name;
            continue;
        }
        EXPECT_EQ(rb->velocity(), Vec2(0, 0)) << c.name << ": no step has run since the push";
        // A second paused frame must neither apply the pending force nor lose it: the running
        // frame below still has to deliver the full 0.1.
        if (c.from == From::PausedFrame) {
            frame(true);
            EXPECT_EQ(rb->velocity(), Vec2(0, 0)) << c.name << ": still paused";
        }
        frame(false);
        EXPECT_NEAR(rb->velocity().x, expected, 1e-5f) << c.name;
        // The speed stays at 0.1. Had the force been kept, this step would have raised it to 0.2.
        frame(false);
        EXPECT_NEAR(rb->velocity().x, expected, 1e-5f) << c.name << ": a force lasts one step";
    }
}

TEST_F(PhysicsTest, DisabledCollidersAreInvisibleToEveryQuery) {
    // Four ways for a collider to leave play: its own switch, its object's, a parent's, and its
    // own switch when it is a trigger on a body that has already been stepped.
    enum class How { DisableCollider, DeactivateObject, DeactivateParent, DisableOnBody };
    const How hows[] = {How::DisableCollider, How::DeactivateObject, How::DeactivateParent,
                        How::DisableOnBody};
    for (How how : hows) {
        World w;
        GameObject* parent = Object("parent", {0, 0});
        GameObject* go = GameObject::Create("target", &parent->transform());
        BoxCollider2D* box = Box(go, {1, 1}, how == How::DisableOnBody);
        if (how == How::DisableOnBody) {
            Body(go);
            w.Step(0.02f);
        }
        // Runs the four single-result queries and the four list queries over the one collider.
        // Each adds 1 when it finds it, so the sum is 8 when all see it and 0 when none do; any
        // number between means the queries disagree.
        auto seen = [] {
            int n = 0;
            n += Physics2D::Raycast({-3, 0}, {1, 0}, 10) ? 1 : 0;
            n += static_cast<int>(Physics2D::RaycastAll({-3, 0}, {1, 0}, 10).size());
            n += Physics2D::OverlapCircle({0, 0}, 0.2f) ? 1 : 0;
            n += static_cast<int>(Physics2D::OverlapCircleAll({0, 0}, 2).size());
            n += Physics2D::OverlapBox({0, 0}, {3, 3}, 30) ? 1 : 0;
            n += static_cast<int>(Physics2D::OverlapBoxAll({0, 0}, {3, 3}, 0).size());
            n += Physics2D::OverlapPoint({0.1f, 0.1f}) ? 1 : 0;
            n += static_cast<int>(Physics2D::OverlapPointAll({0.1f, 0.1f}).size());
            return n;
        };
        ASSERT_EQ(seen(), 8);
        auto set = [&](bool on) {
            switch (how) {
                case How::DisableCollider:
                case How::DisableOnBody:
                    box->SetEnabled(on);
                    break;
                case How::DeactivateObject:
                    go->SetActive(on);
                    break;
                case How::DeactivateParent:
                    parent->SetActive(on);
                    break;
            }
        };
        set(false);
        EXPECT_EQ(seen(), 0) << static_cast<int>(how) << ": gone at once, before any step";
        // A step must not bring the collider back either, so the count is taken again after
        // physics has run.
        w.Step(0.02f);
        EXPECT_EQ(seen(), 0) << static_cast<int>(how);
        set(true);
        EXPECT_EQ(seen(), 8) << static_cast<int>(how) << ": back at once";
    }
}

TEST_F(PhysicsTest, ATriggerSwitchedOnOverCollidersReportsTheirEnterAtTheNextStep) {
    enum class How { EnableTrigger, ActivateTriggerObject, MakeSolidATrigger, EnableVisitor, ActivateParent };
    struct Case {
        How how;
        const char* name;
    };
    const Case cases[] = {{How::EnableTrigger, "trigger enabled"},
                          {How::ActivateTriggerObject, "trigger object activated"},
                          {How::MakeSolidATrigger, "solid collider made a trigger"},
                          {How::EnableVisitor, "visitor enabled inside"},
                          {How::ActivateParent, "trigger's parent activated"}};
    for (const Case& c : cases) {
        World w;
        // The event list belongs to the fixture and outlives each case's world, so leftovers from
        // the case before are dropped.
        events.clear();
        GameObject* holder = Object("holder", {0, 0});
        GameObject* area = GameObject::Create("area", &holder->transform());
        // Solid at first in the one case that later turns it into a trigger. The 3 by 3 box
        // reaches 1.5 from the centre and fully holds the visitor's circle at 0.5 with radius 0.3.
        BoxCollider2D* trigger = Box(area, {3, 3}, c.how != How::MakeSolidATrigger);
        Record(area);
        GameObject* visitor = Object("visitor", {0.5f, 0});
        CircleCollider2D* circle = Circle(visitor, 0.3f);
        Rigidbody2D* rb = Body(visitor);
        Record(visitor);
        if (c.how == How::MakeSolidATrigger) rb->SetBodyType(RigidbodyType2D::Kinematic);  // not pushed out
        // One side is switched off before the first step, so the overlap goes unreported until it
        // is switched on again. The solid case needs nothing here, as its collider is not a
        // trigger yet.
        switch (c.how) {
            case How::EnableTrigger:
                trigger->SetEnabled(false);
                break;
            case How::ActivateTriggerObject:
                area->SetActive(false);
                break;
            case How::EnableVisitor:
                circle->SetEnabled(false);
                break;
            case How::ActivateParent:
                holder->SetActive(false);
                break;
            case How::MakeSolidATrigger:
                break;
        }
        for (int i = 0; i < 3; ++i) w.Step(0.02f);
        // Whatever the setup steps produced is thrown away, so the checks below concern the switch
        // alone.
        Take();
        switch (c.how) {
            case How::EnableTrigger:
                trigger->SetEnabled(true);
                break;
            case How::ActivateTriggerObject:
                area->SetActive(true);
                break;
            case How::EnableVisitor:
                circle->SetEnabled(true);
                break;
            case How::ActivateParent:
                holder->SetActive(true);
                break;
            case How::MakeSolidATrigger:
                trigger->SetIsTrigger(true);
                break;
        }
        // Switching on sends nothing by itself. Callbacks wait for the step, so code that enables
        // a trigger is not called back in the middle of doing so.
        EXPECT_EQ(Take(), Events{}) << c.name;
        w.Step(0.02f);
        // Both sides hear of it, the trigger's object first. The step after reports a stay, not a
        // second enter.
        EXPECT_EQ(Take(), (Events{"area enter visitor", "visitor enter area"})) << c.name;
        w.Step(0.02f);
        EXPECT_EQ(Take(), (Events{"area stay visitor", "visitor stay area"})) << c.name;
    }
}

TEST_F(PhysicsTest, ATriggerReportsEveryColliderItOverlapsAsTheMatrixAllows) {
    GameObject* zone = Object("zone", {0, 0}, GameLayers::Player);
    Box(zone, {4, 4}, true);
    Body(zone, RigidbodyType2D::Kinematic);
    Record(zone);
    // When body is false the type is unused, and the collider stands in the world without a
    // rigidbody.
    struct Piece {
        const char* name;
        Vec2 at;
        int layer;
        bool trigger;
        RigidbodyType2D type;
        bool body;
    };
    // The zone reaches 2 from the centre, so all pieces but the last are inside it. The circle of
    // "far" starts at 4 - 0.3 = 3.7. The mix covers solid and trigger, with and without a body,
    // since a kinematic trigger must report every one of these kinds.
    const Piece pieces[] = {
        {"wall", {-1.5f, -1.5f}, GameLayers::Wall, false, RigidbodyType2D::Static, false},
        {"enemy", {1.5f, 1.5f}, GameLayers::Enemy, false, RigidbodyType2D::Dynamic, true},
        {"lockArea", {-1.5f, 1.5f}, GameLayers::Interaction, true, RigidbodyType2D::Static, false},
        {"hitZone", {1.5f, -1.5f}, GameLayers::Enemy, true, RigidbodyType2D::Kinematic, true},
        {"projectile", {0, 1.5f}, GameLayers::Projectile, false, RigidbodyType2D::Dynamic, true},
        {"roomBox", {0, -1.5f}, GameLayers::Door, true, RigidbodyType2D::Static, false},
        {"far", {4, 0}, GameLayers::Enemy, true, RigidbodyType2D::Kinematic, true},
    };
    for (const Piece& p : pieces) {
        GameObject* go = Object(p.name, p.at, p.layer);
        Circle(go, 0.3f, p.trigger);
        if (p.body) {
            Rigidbody2D* rb = Body(go, p.type);
            rb->SetMass(1000.0f);
        }
    }
    // Two colliders on one object are two overlaps.
    GameObject* crate = Object("crate", {-1.5f, 0}, GameLayers::EnvObjects);
    Box(crate, {0.4f, 0.4f});
    Circle(crate, 0.25f, true);
    // The room box lies inside the zone but on the Door layer, so this call is what keeps it out
    // of the expected list.
    Physics2D::IgnoreLayerCollision(GameLayers::Player, GameLayers::Door, true);

    Steps(1);
    // The pairs come in the order the pieces were created. The crate appears twice, once for its
    // box and once for its circle, so code that counts objects must allow for repeats.
    EXPECT_EQ(Take(),
              (Events{"zone enter wall", "zone enter enemy", "zone enter lockArea", "zone enter hitZone",
                      "zone enter projectile", "zone enter crate", "zone enter crate"}));
    Steps(1);
    EXPECT_EQ(Take().size(), 7u) << "every pair stays";

    // Ignoring a layer ends its pairs at the next step; restoring it starts them again.
    Physics2D::IgnoreLayerCollision(GameLayers::Player, GameLayers::Enemy, true);
    Steps(1);
    // Both pieces on the Enemy layer that were inside leave together. "far" is on that layer too
    // but had no pair to end. The other five go on staying, which is why stays are filtered out.
    EXPECT_EQ(Without(Take(), "stay"), (Events{"zone exit enemy", "zone exit hitZone"}));
    Physics2D::IgnoreLayerCollision(GameLayers::Player, GameLayers::Enemy, false);
    Steps(1);
    EXPECT_EQ(Without(Take(), "stay"), (Events{"zone enter enemy", "zone enter hitZone"}));
}

// The dead adventurer moves to a layer the enemies' triggers ignore, and lies still there: both sides
// hear the exit at the next step, and the enter when it comes back. A trigger moved the same way does too.
TEST_F(PhysicsTest, ALayerChangedAtRunTimeEndsAndStartsTriggerPairsAtTheNextStep) {
    // Door is ignored by both other layers, so moving either side to it is enough to end the pair.
    Physics2D::IgnoreLayerCollision(GameLayers::Enemy, GameLayers::Door, true);
    Physics2D::IgnoreLayerCollision(GameLayers::Player, GameLayers::Door, true);
    GameObject* sight = Object("sight", {0, 0}, GameLayers::Enemy);
    Box(sight, {2, 2}, true);
    Body(sight, RigidbodyType2D::Kinematic);
    Record(sight);
    GameObject* hero = Object("hero", {0.5f, 0}, GameLayers::Player);
    Circle(hero, 0.25f);
    Body(hero);
    Record(hero);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"sight enter hero", "hero enter sight"}));
    Steps(50);  // a second at rest: long enough for the body to sleep
    Take();

    struct Move {
        GameObject* who;
        int layer;
        Events heard;
    };
    // The moves run in order and each starts where the last one ended: a move to Door is followed
    // by the way back, so there is always a pair to end or to begin.
    const Move moves[] = {{hero, GameLayers::Door, {"sight exit hero", "hero exit sight"}},
                          {hero, GameLayers::Player, {"sight enter hero", "hero enter sight"}},
                          {sight, GameLayers::Door, {"sight exit hero", "hero exit sight"}},
                          {sight, GameLayers::Enemy, {"sight enter hero", "hero enter sight"}}};
    for (const Move& m : moves) {
        const std::string what = m.who->name + " to layer " + std::to_string(m.layer);
        m.who->SetLayer(m.layer);
        EXPECT_EQ(Take(), Events{}) << what << ": nothing before the step";
        Steps(1);
        EXPECT_EQ(Without(Take(), "stay"), m.heard) << what;
        // A second step shows that the change is reported once and not again while the layer stays
        // the same.
        Steps(1);
        EXPECT_EQ(Without(Take(), "stay"), Events{}) << what << ": once";
    }
}

TEST_F(PhysicsTest, BodiesAndCollidersAddedAndRemovedAtRunTime) {
    // A body added to an object whose colliders (its own and a child's) already exist takes them along.
    GameObject* crate = Object("crate", {0, 0});
    BoxCollider2D* own = Box(crate, {1, 1});
    GameObject* lid = GameObject::Create("lid", &crate->transform());
    lid->transform().SetLocalPosition({0, 1, 0});
    BoxCollider2D* lidBox = Box(lid, {1, 0.2f});
    Steps(1);
    // Without a body anywhere above them, the colliders have nothing to attach to, even after a
    // step.
    EXPECT_EQ(own->attachedRigidbody(), nullptr);
    Rigidbody2D* rb = Body(crate);
    // Speed 5 over ten steps of 0.02 is one unit, and each group of ten steps below adds another:
    // the crate is at x = 1, then 2, then 3.
    rb->SetVelocity({5, 0});
    Steps(10);  // one unit
    EXPECT_EQ(own->attachedRigidbody(), rb);
    EXPECT_EQ(lidBox->attachedRigidbody(), rb);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), own);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), lidBox);
    EXPECT_NEAR(lid->transform().position().x, 1.0f, 1e-4f);

    // A collider added to the moving body rides with it from the next step.
    GameObject* handle = GameObject::Create("handle", &crate->transform());
    // The crate is at x = 1 by now, so the handle starts at 1.7. Its radius of 0.1 keeps it clear
    // of the crate's box, which ends at 1.5, so the point queries cannot confuse the two.
    handle->transform().SetLocalPosition({0.7f, 0, 0});
    CircleCollider2D* knob = Circle(handle, 0.1f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.7f, 0}), knob) << "seen at once";
    Steps(10);
    EXPECT_EQ(Physics2D::OverlapPoint({2.7f, 0}), knob);
    EXPECT_EQ(knob->attachedRigidbody(), rb);

    // Removed colliders leave; the rest of the body goes on.
    DestroyImmediate(lidBox);
    // The crate is at x = 2 here, so this is where the lid would be if it were still attached.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    Steps(10);
    EXPECT_NEAR(crate->transform().position().x, 3.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), own);

    // The body removed: its colliders stay where they are, static.
    DestroyImmediate(rb);
    // The body was still moving at 5 when it was removed. Had anything kept that motion, these
    // steps would have carried the knob 0.5 further and the point at 3.7 would miss it.
    Steps(5);
    EXPECT_EQ(own->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), own);
    EXPECT_EQ(Physics2D::OverlapPoint({3.7f, 0}), knob);

    // The handle's object moved under another body, then under a third, follows each.
    GameObject* cartA = Object("cartA", {0, 10});
    // The carts have bodies but no colliders of their own, so what they hear comes from the handle
    // alone.
    Rigidbody2D* a = Body(cartA);
    GameObject* cartB = Object("cartB", {0, 20});
    Rigidbody2D* b = Body(cartB);
    Record(cartA);
    Record(cartB);
    GameObject* post = Object("post", {0.7f, 9});  // a trigger under cart A's future handle
    Box(post, {0.5f, 0.5f}, true);
    // Passing false keeps the local position of (0.7, 0), so the handle jumps to the cart instead
    // of staying where it was.
    handle->transform().SetParent(&cartA->transform(), false);  // at (0.7, 10)
    a->SetVelocity({0, -5});
    // Each step moves the cart by 0.1. After four the knob's lower edge is at 9.5, still above the
    // post's top at 9.25; after six more it is at 8.9 and inside it.
    Steps(4);  // (0.7, 9.6)
    EXPECT_EQ(knob->attachedRigidbody(), a);
    EXPECT_NEAR(handle->transform().position().y, 9.6f, 1e-4f);
    Steps(6);  // the handle meets the post: cart A hears of it
    // The handle has no recorder. The callback arrives at the object with the body, which is cart
    // A.
    EXPECT_EQ(Without(Take(), "stay"), (Events{"cartA enter post"}));
    handle->transform().SetParent(&cartB->transform(), false);
    b->SetVelocity({5, 0});
    Steps(1);
    // The knob already belongs to cart B, yet the exit goes to cart A. Otherwise A would believe
    // forever that it is touching the post.
    EXPECT_EQ(Take(), (Events{"cartA exit post"})) << "the body that heard the enter hears the exit";
    Steps(9);
    EXPECT_EQ(knob->attachedRigidbody(), b);
    EXPECT_NEAR(handle->transform().position().x, 1.7f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.7f, 20}), knob);

    // Back to the scene's roots: static again.
    handle->transform().SetParent(nullptr, true);
    Steps(5);
    EXPECT_EQ(knob->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.7f, 20}), knob);
}

namespace {

// Records the solid contacts its object receives as "<object> <event> <other> <contact points>".
class ContactLog : public Component {
  public:
    // Has to be set before the first step, as the contact callbacks write to it without a check.
    Events* log = nullptr;
    void OnCollisionEnter2D(const Collision2D& c) override { Add("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", c); }
    Vec2 lastNormal;

  private:
    void Add(const char* what, const Collision2D& c) {
        // In a callback, otherCollider is the one on the receiving object, and gameObject() of the
        // collision is the other side.
        EXPECT_EQ(&c.otherCollider->gameObject(), &gameObject());
        // An exit carries no contact points, so the normal of the last real touch is kept and can
        // still be read afterwards.
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
        log->push_back(gameObject().name + " " + what + " " + c.gameObject()->name + " " +
                       std::to_string(c.contacts.size()));
    }
};

}  // namespace

TEST_F(PhysicsTest, SolidPairsReportEnterStayAndExit) {
    GameObject* wall = Object("wall", {0.5f, 0}, GameLayers::Wall);
    BoxCollider2D* box = Box(wall, {1, 1});  // its face at x = 0
    wall->AddComponent<ContactLog>()->log = &events;
    // The ball's edge starts at -0.75 and moves 0.1 per step, so it crosses the wall's face at x =
    // 0 during the eighth step.
    GameObject* ball = Object("ball", {-1, 0}, GameLayers::Enemy);
    CircleCollider2D* circle = Circle(ball, 0.25f);
    Rigidbody2D* rb = Body(ball);
    auto* ballLog = ball->AddComponent<ContactLog>();
    ballLog->log = &events;
    rb->SetVelocity({5, 0});
    Steps(8);
    Events e = Take();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e, (Events{"wall enter ball 1", "ball enter wall 1"}));
    EXPECT_NEAR(ballLog->lastNormal.x, -1.0f, 1e-4f) << "from the wall towards the ball";
    // Two steps give two rounds of stays, each with both sides, the wall first because it was
    // created first.
    Steps(2);
    EXPECT_EQ(Take(),
              (Events{"wall stay ball 1", "ball stay wall 1", "wall stay ball 1", "ball stay wall 1"}));

    // Reshaping a touching collider is no new touch.
    circle->SetRadius(0.3f);
    // Both shapes change while touching. An exit and a new enter here would make game code count a
    // second hit, so the pair must simply go on staying.
    box->SetSize({1, 1.2f});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"wall stay ball 1", "ball stay wall 1"}));

    // A pair at rest says nothing until one side wakes.
    rb->Sleep();
    Steps(3);
    EXPECT_EQ(Take(), Events{});
    rb->WakeUp();
    Steps(1);
    EXPECT_EQ(Take(), (Events{"wall stay ball 1", "ball stay wall 1"}));

    rb->SetVelocity({-5, 0});
    Steps(2);  // contacts are updated as a step begins: the parting shows at the next one
    EXPECT_EQ(Take(),
              (Events{"wall stay ball 1", "ball stay wall 1", "wall exit ball 0", "ball exit wall 0"}));
    Steps(2);
    EXPECT_EQ(Take(), Events{});

    // Ended by the layer matrix at the next step, by disabling or destroying a side at once.
    enum class How { Ignore, Disable, Destroy };
    // Destroy has to come last, since the circle is gone after it. The other two are undone, the
    // matrix at the top of the next round and the box at the bottom.
    for (How how : {How::Ignore, How::Disable, How::Destroy}) {
        Physics2D::ResetLayerCollisionMatrix();
        // With a radius of 0.3 the ball's edge is at 0.01, just inside the wall, so each round
        // begins with a new touch.
        rb->SetPosition({-0.29f, 0});
        rb->SetVelocity({1, 0});
        Steps(2);
        e = Take();
        ASSERT_FALSE(e.empty()) << static_cast<int>(how);
        EXPECT_EQ(e[0], "wall enter ball 1") << static_cast<int>(how);
        switch (how) {
            case How::Ignore:
                Physics2D::IgnoreLayerCollision(GameLayers::Wall, GameLayers::Enemy, true);
                // Changing the matrix says nothing at once. The other two ways are checked without
                // a step, since their exits are sent during the call itself.
                EXPECT_EQ(Take(), Events{});
                Steps(1);
                break;
            case How::Disable:
                box->SetEnabled(false);
                break;
            case How::Destroy:
                DestroyImmediate(circle);
                break;
        }
        // Both sides hear the exit, even the one whose collider was destroyed, and with no contact
        // points.
        EXPECT_EQ(Take(), (Events{"wall exit ball 0", "ball exit wall 0"})) << static_cast<int>(how);
        Steps(2);
        // Further steps must not send the exit again or start a new pair.
        EXPECT_EQ(Without(Take(), "stay"), Events{}) << static_cast<int>(how);
        box->SetEnabled(true);
        rb->SetVelocity({0, 0});
    }
}

namespace {

// Logs every physics callback; optionally takes its object out of play on the first enter, as a pooled
// projectile does.
class Pooled : public Component {
  public:
    // Must be set before the world steps, as Add writes to it without a check.
    Events* log = nullptr;
    bool deactivateOnEnter = false;
    void OnTriggerEnter2D(Collider2D& c) override { Enter(c.gameObject()); }
    void OnTriggerExit2D(Collider2D& c) override { Add("exit", c.gameObject()); }
    void OnCollisionEnter2D(const Collision2D& c) override { Enter(*c.gameObject()); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", *c.gameObject()); }

  private:
    void Enter(GameObject& other) {
        // The enter is logged before the object is switched off, so any exit that switching off
        // causes comes after it in the list.
        Add("enter", other);
        if (deactivateOnEnter) gameObject().SetActive(false);
    }
    void Add(const char* what, GameObject& other) {
        log->push_back(gameObject().name + " " + what + " " + other.name);
    }
};

}  // namespace

TEST_F(PhysicsTest, ASideLeavingInItsEnterCallbackSendsExitsOnlyToWhoHeardTheEnter) {
    struct Case {
        bool trigger;
        bool projectileFirst;
        Events expected;
    };
    // Callbacks go to the object created first. With the shot first, it leaves play before the
    // target has heard anything, so the target gets neither enter nor exit. With the target first,
    // both have heard the enter and both get the exit.
    const Case cases[] = {
        {true, true, {"shot enter target", "shot exit target"}},
        {false, true, {"shot enter target", "shot exit target"}},
        {true, false, {"target enter shot", "shot enter target", "target exit shot", "shot exit target"}},
        {false, false, {"target enter shot", "shot enter target", "target exit shot", "shot exit target"}},
    };
    for (const Case& c : cases) {
        World w;
        events.clear();
        GameObject* shot = nullptr;
        GameObject* target = nullptr;
        for (int k = 0; k < 2; ++k) {
            // True on the first pass when the projectile comes first, and on the second pass when
            // it does not: k = 1 gives false == false. One loop thus creates the same two objects
            // in either order.
            const bool makeShot = (k == 0) == c.projectileFirst;
            // The shot's edge and the target's edge both lie at x = -0.5, so they begin just
            // touching and the shot's speed carries it in at once.
            GameObject* go = Object(makeShot ? "shot" : "target", makeShot ? Vec2{-0.6f, 0} : Vec2{0, 0});
            Circle(go, makeShot ? 0.1f : 0.5f, makeShot && c.trigger);
            Body(go, makeShot ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
            auto* p = go->AddComponent<Pooled>();
            p->log = &events;
            p->deactivateOnEnter = makeShot;
            (makeShot ? shot : target) = go;
        }
        shot->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
        // More steps than the hit needs, so a repeated or late callback would show up in the list
        // as well.
        for (int i = 0; i < 5; ++i) w.Step(0.02f);
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_EQ(Take(), c.expected)
            << (c.trigger ? "trigger" : "solid") << (c.projectileFirst ? ", shot first" : "");
    }
}
