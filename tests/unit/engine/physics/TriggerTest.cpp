/*
 * Checks the enter, stay and exit messages of trigger colliders by placing objects, stepping the
 * simulation and comparing the recorded texts. Each text reads as listener, verb, other object.
 * Take hands over what has gathered and empties the list, so a comparison covers just what
 * happened since the previous one. The expected lists also fix the order: within a pair, the
 * object created first hears first. Positions and speeds are picked so that the step at which
 * shapes meet can be worked out by hand.
 */
#include "PhysicsFixture.h"

using namespace phys;

TEST_F(PhysicsTest, TriggerEnterStayExitAsABodyPassesThrough) {
    GameObject* area = Object("area", {0, 0});
    Box(area, {2, 2}, true);
    Record(area);
    GameObject* walker = Object("walker", {-3, 0});
    Circle(walker, 0.25f);
    Rigidbody2D* rb = Body(walker);
    Record(walker);
    rb->SetVelocity({10, 0});  // 0.2 units a step

    Steps(8);  // x reaches -1.4: the circle's edge is still short of the area's at -1
    EXPECT_EQ(Take(), Events{});
    // The ninth step puts x at -1.2 and the circle's leading edge at -0.95, past the area's edge
    // at -1. The first overlapping step gives enter alone, with no stay beside it.
    Steps(1);
    EXPECT_EQ(Take(), (Events{"area enter walker", "walker enter area"}));
    Steps(2);
    EXPECT_EQ(Take(),
              (Events{"area stay walker", "walker stay area", "area stay walker", "walker stay area"}));
    // These are steps 12 to 21, so x = -3 + 21 * 0.2 = 1.2 and the trailing edge is at 0.95,
    // inside the area's right edge at 1. Ten steps with two stay messages each make the 20 events.
    Steps(10);  // x = 1.2: the edge is still inside
    Events e = Take();
    // Stops the test on a wrong count, since back() on an empty list is undefined.
    ASSERT_EQ(e.size(), 20u);
    EXPECT_EQ(e.back(), "walker stay area");
    // At x = 1.4 the trailing edge is at 1.15, beyond 1. Exit replaces stay in that step, and the
    // steps after it are silent.
    Steps(1);
    EXPECT_EQ(Take(), (Events{"area exit walker", "walker exit area"}));
    Steps(3);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(PhysicsTest, LeavingByDisableDeactivateOrDestroyReportsExitToBothSides) {
    enum class How {
        DisableTrigger,
        DisableVisitor,
        DeactivateTrigger,
        DeactivateVisitor,
        DestroyTrigger,
        DestroyImmediateVisitor
    };
    struct Case {
        How how;
        const char* name;
    };
    const Case cases[] = {
        {How::DisableTrigger, "disable trigger"},       {How::DisableVisitor, "disable visitor"},
        {How::DeactivateTrigger, "deactivate trigger"}, {How::DeactivateVisitor, "deactivate visitor"},
        {How::DestroyTrigger, "destroy trigger"},       {How::DestroyImmediateVisitor, "destroy visitor"}};
    // Every way of leaving must end in the same two exit messages. Each pass has its own World and
    // clears the event list, so leftovers from the previous case can't be mistaken for its result.
    for (const Case& c : cases) {
        World w;
        events.clear();
        GameObject* area = Object("area", {0, 0});
        BoxCollider2D* trigger = Box(area, {2, 2}, true);
        Record(area);
        // The circle spans x from 0.25 to 0.75, well inside the box's -1 to 1, and is given no
        // velocity. The exit therefore comes from the switch below and not from movement.
        GameObject* visitor = Object("visitor", {0.5f, 0});
        CircleCollider2D* circle = Circle(visitor, 0.25f);
        Body(visitor);
        Record(visitor);
        w.Step(0.02f);
        EXPECT_EQ(Take(), (Events{"area enter visitor", "visitor enter area"})) << c.name;

        // Apart from DestroyTrigger, no case steps the world before Take, so the exit has to be
        // reported during the call itself.
        switch (c.how) {
            case How::DisableTrigger:
                trigger->SetEnabled(false);
                break;
            case How::DisableVisitor:
                circle->SetEnabled(false);
                break;
            case How::DeactivateTrigger:
                area->SetActive(false);
                break;
            case How::DeactivateVisitor:
                visitor->SetActive(false);
                break;
            case How::DestroyTrigger:
                Destroy(area);
                w.Step(0.02f);  // the trigger still reports stay in the frame of Destroy, then leaves
                break;
            case How::DestroyImmediateVisitor:
                DestroyImmediate(visitor);
                break;
        }
        Events e = Take();
        if (c.how == How::DestroyTrigger) {
            // Two stays come first and two exits follow. The count is checked before the erase,
            // which would run past the end of a shorter list.
            ASSERT_EQ(e.size(), 4u) << c.name;
            e.erase(e.begin(), e.begin() + 2);
        }
        EXPECT_EQ(e, (Events{"area exit visitor", "visitor exit area"})) << c.name;
        // A further step must stay silent: the exit is reported once, and the pair is not met
        // again.
        w.Step(0.02f);
        EXPECT_EQ(Take(), Events{}) << c.name;
    }
}

TEST_F(PhysicsTest, KinematicTriggerSeesStaticCollidersButStaticPairsStaySilent) {
    GameObject* wall = Object("wall", {0, 0});
    Box(wall, {1, 1});
    Record(wall);
    // The zone covers x from 0 to 1 and the wall -0.5 to 0.5, so they overlap. The zone is the one
    // object here with a body, and a kinematic body is enough for the static wall to be reported.
    GameObject* zone = Object("zone", {0.5f, 0});
    Circle(zone, 0.5f, true);
    Body(zone, RigidbodyType2D::Kinematic);
    Record(zone);
    // Its centre is 1.0 from the zone's and the two radii add up to 1.0, so the circles just touch
    // at x = 0, and the expected list counts that as an overlap.
    GameObject* staticZone = Object("staticZone", {-0.5f, 0});
    Circle(staticZone, 0.5f, true);
    Record(staticZone);
    Steps(1);
    // The static trigger overlaps the wall and the kinematic zone: only the zone pair counts.
    EXPECT_EQ(Take(), (Events{"wall enter zone", "zone enter wall", "zone enter staticZone",
                              "staticZone enter zone"}));
}

TEST_F(PhysicsTest, TriggerCreatedOverCollidersReportsAtTheNextStep) {
    GameObject* a = Object("a", {0, 0});
    Circle(a, 0.3f);
    Body(a);
    Record(a);
    Steps(2);
    GameObject* area = Object("area", {0, 0});
    Box(area, {3, 3}, true);
    Record(area);
    // Creating the trigger on top of a body reports nothing by itself; the pair is found by the
    // step that follows.
    EXPECT_EQ(Take(), Events{});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a enter area", "area enter a"}));
}

TEST_F(PhysicsTest, ChildColliderMovesWithTheParentsBodyAndReportsToBothObjects) {
    GameObject* hero = Object("hero", {-3, 0});
    Circle(hero, 0.2f);
    Rigidbody2D* rb = Body(hero);
    Record(hero);
    GameObject* zone = GameObject::Create("zone", &hero->transform());
    zone->transform().SetLocalPosition({1, 0, 0});
    Circle(zone, 0.3f, true);
    Record(zone);
    GameObject* target = Object("target", {0, 0});
    Box(target, {0.4f, 0.4f});
    Record(target);
    rb->SetVelocity({5, 0});
    Steps(14);  // hero at x = -1.6: its zone's edge at -0.3 is short of the target's at -0.2
    EXPECT_EQ(Take(), Events{});
    // At 0.1 a step, the fifteenth step brings the zone's edge to exactly -0.2, where rounding
    // decides whether it touches. The sixteenth brings it to -0.1, so the enter has happened by
    // then in either case.
    Steps(2);
    Events e = Take();
    // If the enter came one step early, stay messages follow it, so the count is a minimum and
    // just the first three events are compared. The hero's own circle reaches only x = -1.2, so
    // its message comes from the child's collider.
    ASSERT_GE(e.size(), 3u);
    e.resize(3);
    // The zone's object and the hero's (its body) both hear the enter; nobody else has met.
    EXPECT_EQ(e, (Events{"zone enter target", "hero enter target", "target enter zone"}));
    // The child keeps its local offset of 1 while the parent's body moves it.
    EXPECT_NEAR(zone->transform().position().x, hero->transform().position().x + 1.0f, 1e-5f);
}
