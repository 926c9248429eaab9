/*
 * Checks what rays, overlap tests and collider bounds report for small scenes whose answers can be
 * worked out by hand. Most queries run straight after a change, without a step, since a query must
 * see colliders as they are at that moment. Shapes are placed so that the expected face or edge is
 * a round number, and results are compared by collider, by object name in order, or by distance.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "unit/engine/GameLayers.h"

using namespace phys;

TEST_F(PhysicsTest, RaycastHonoursMasksTriggersAndTheSkippedCollider) {
    GameObject* caster = Object("caster", {0, 0}, GameLayers::Enemy);
    CircleCollider2D* own = Circle(caster, 0.3f);
    Body(caster);
    GameObject* area = Object("area", {1, 0});  // a trigger on Default
    Box(area, {0.5f, 0.5f}, true);
    GameObject* wall = Object("wall", {2, 0}, GameLayers::Wall);
    Box(wall, {0.5f, 2});
    GameObject* hidden = Object("hidden", {3, 0}, Layers::IgnoreRaycast);
    Box(hidden, {0.5f, 0.5f});
    // Nothing stepped yet: every query sees the colliders as they are now.

    const uint32_t steering = LayerMask::Bit(Layers::Default) | LayerMask::Bit(GameLayers::Wall);
    // The ray starts at the centre of the caster's own circle, and the mask includes the Enemy
    // layer that circle is on.
    RaycastHit2D fromInside =
        Physics2D::Raycast({0, 0}, {1, 0}, 5.0f, steering | LayerMask::Bit(GameLayers::Enemy));
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside.collider, own) << "a ray starting inside a collider hits it at once";
    EXPECT_EQ(fromInside.distance, 0.0f);
    // There is no surface crossing to take a normal from, so the result is the reverse of the
    // ray's direction.
    EXPECT_EQ(fromInside.normal, Vec2(-1, 0));

    // The same ray with the last argument naming the caster's collider: it is passed over and the
    // next one along is found.
    RaycastHit2D h =
        Physics2D::Raycast({0, 0}, {1, 0}, 5.0f, steering | LayerMask::Bit(GameLayers::Enemy), own);
    ASSERT_TRUE(h);
    EXPECT_EQ(&h.collider->gameObject(), area) << "triggers are hit";
    // The area is 0.5 wide around x = 1, so its near face is at 0.75. The fraction is that
    // distance over the ray's length, 0.75 / 5 = 0.15.
    EXPECT_NEAR(h.distance, 0.75f, 1e-4f);
    EXPECT_NEAR(h.fraction, 0.15f, 1e-5f);
    EXPECT_EQ(h.rigidbody(), nullptr);

    // The mask holds just Wall, so the area in front is ignored and the hit is on the wall's face
    // at 2 - 0.25 = 1.75. A ray of length 1.5 stops before it.
    h = Physics2D::Raycast({0, 0}, {1, 0}, 5.0f, LayerMask::Bit(GameLayers::Wall), own);
    ASSERT_TRUE(h);
    EXPECT_EQ(&h.collider->gameObject(), wall);
    EXPECT_NEAR(h.point.x, 1.75f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.5f, LayerMask::Bit(GameLayers::Wall))) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 5.0f, steering, own));

    // Every collider along the ray, nearest first; the default mask leaves out IgnoreRaycast.
    std::vector<std::string> names;
    // Starting at x = -1 puts the origin outside the caster, so the near faces lie at distances
    // 0.7, 1.75 and 2.75.
    for (auto& hit : Physics2D::RaycastAll({-1, 0}, {1, 0}, 10.0f))
        names.push_back(hit.collider->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"caster", "area", "wall"}));
    // With the full mask, the object on IgnoreRaycast becomes the fourth hit.
    EXPECT_EQ(Physics2D::RaycastAll({-1, 0}, {1, 0}, 10.0f, LayerMask::kAll).size(), 4u);
}

TEST_F(PhysicsTest, OverlapsSeeThisFramesChangesAndComeNearestFirst) {
    GameObject* a = Object("a", {0, 0});
    Box(a, {1, 1});
    GameObject* trigger = Object("trigger", {0.8f, 0});
    Circle(trigger, 0.3f, true);
    Steps(1);

    // Created this frame, before any step: found.
    GameObject* fresh = Object("fresh", {-0.9f, 0});
    Circle(fresh, 0.3f);
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::OverlapCircleAll({0.2f, 0}, 1.0f)) names.push_back(c->gameObject().name);
    // "a" holds the centre; the trigger's edge is 0.3 away, the new circle's 0.8.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "trigger", "fresh"}));
    // The single-result form returns the same collider that leads the list.
    EXPECT_EQ(&Physics2D::OverlapCircle({0.2f, 0}, 1.0f)->gameObject(), a);

    // Moved this frame: seen at the new place. Destroyed at once: gone.
    trigger->transform().SetPosition({10, 10, 0});
    DestroyImmediate(fresh);
    names.clear();
    // The list shrinks to "a" for two separate reasons: the trigger has moved out of range and the
    // fresh circle no longer exists.
    for (Collider2D* c : Physics2D::OverlapCircleAll({0.2f, 0}, 1.0f)) names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"a"}));
    EXPECT_EQ(&Physics2D::OverlapPoint({10.1f, 10.1f})->gameObject(), trigger);

    // Destroy (not immediate) keeps the object until the end of the frame.
    Destroy(a);
    // The point is still covered by "a", which is only marked for removal; the step below
    // completes it.
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, OverlapBoxTurnsAndTouchingIsNotOverlapping) {
    GameObject* tile = Object("tile", {0, 0}, GameLayers::Wall);
    Box(tile, {1, 1});
    const uint32_t walls = LayerMask::Bit(GameLayers::Wall);
    struct Case {
        Vec2 at, size;
        float angle;
        bool hit;
        const char* what;
    };
    // The corner cases work along the diagonal. The box centre is 1.3 * sqrt(2), about 1.84, from
    // the origin and the tile's corner is at about 0.71. At 45 degrees the half length of 1.5
    // points at the tile and reaches in to about 0.34, past the corner. At -45 only the half
    // thickness of 0.1 points that way, which stops at about 1.74.
    const Case cases[] = {
        {{1, 0}, {1, 1}, 0, false, "flush against the tile"},
        {{0.99f, 0}, {1, 1}, 0, true, "a hair inside"},
        {{1.2f, 0}, {0.6f, 0.1f}, 0, false, "thin box beside it"},
        {{1.2f, 0}, {0.6f, 0.1f}, 90, false, "turned upright, still beside it"},
        {{1.3f, 1.3f}, {3, 0.2f}, 45, true, "turned towards the corner reaches it"},
        {{1.3f, 1.3f}, {3, 0.2f}, -45, false, "turned the other way misses it"},
        {{0, 0}, {0.2f, 0.2f}, 30, true, "inside"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics2D::OverlapBox(c.at, c.size, c.angle, walls) != nullptr, c.hit) << c.what;
        EXPECT_EQ(Physics2D::OverlapBoxAll(c.at, c.size, c.angle, walls).size(), c.hit ? 1u : 0u) << c.what;
    }
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {3, 3}, 0, LayerMask::Bit(GameLayers::Enemy)), nullptr) << "mask";
    // The circle's edge is at 1.0 - 0.5 = 0.5, exactly the tile's face. Moving it 0.01 closer
    // makes it an overlap.
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0}, 0.5f, walls), nullptr) << "touching circle";
    EXPECT_NE(Physics2D::OverlapCircle({0.99f, 0}, 0.5f, walls), nullptr);
}

TEST_F(PhysicsTest, CollidersFollowMovesReparentingScaleAndMirroring) {
    GameObject* holder = Object("holder", {5, 0});
    GameObject* part = GameObject::Create("part", &holder->transform());
    part->transform().SetLocalPosition({1, 0, 0});
    BoxCollider2D* box = Box(part, {0.5f, 0.5f});
    // The offset is in the part's local space, so the box centre is at 5 + 1 + 0.5 = 6.5, and the
    // scale and mirroring below act on the offset too.
    box->SetOffset({0.5f, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0}), box);

    holder->transform().SetLocalScale({2, 2, 1});  // part at 7, its box at 8, 1 x 1
    EXPECT_EQ(Physics2D::OverlapPoint({8.4f, 0.4f}), box);
    EXPECT_NEAR(box->bounds().size.x, 1.0f, 1e-5f);

    holder->transform().SetLocalEulerAngles({0, 180, 0});  // mirrored: part at 3, box at 2
    // The point that was inside before the turn must now be empty; otherwise a stale shape was
    // left behind.
    EXPECT_EQ(Physics2D::OverlapPoint({8.4f, 0.4f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), box);

    // Put under a moving body, the part rides with it.
    GameObject* cart = Object("cart", {0, 5});
    Circle(cart, 0.2f);
    Rigidbody2D* rb = Body(cart);
    part->transform().SetParent(&cart->transform(), false);  // part at (1, 5), box at (1.5, 5)
    // Reparenting alone does not update the attachment. The query on the next line does, which is
    // why the same check afterwards gives the cart's body.
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "not attached until physics next runs";
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 5}), box);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    // Five steps of 0.02 at speed 10 move the cart down by 1, from y = 5 to 4.
    rb->SetVelocity({0, -10});
    Steps(5);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 4}), box);
    EXPECT_NEAR(part->transform().position().y, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, CapsuleIsRoundAtItsEnds) {
    GameObject* go = Object("capsule", {0, 0});
    auto* cap = go->AddComponent<CapsuleCollider2D>();
    // The radius is 0.5 and the straight part runs from y = -1 to 1. The point (0.45, 1.45) is
    // about 0.64 from the upper cap's centre at (0, 1), so it is outside although the bounding box
    // contains it.
    cap->SetSize({1, 3});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.45f}), cap);
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 1.0f}), cap) << "the flat side";
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 1.45f}), nullptr) << "the rounded corner";
    Bounds b = cap->bounds();
    EXPECT_NEAR(b.size.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.size.y, 3.0f, 1e-5f);
    cap->SetDirection(CapsuleDirection2D::Horizontal);  // along x but only 1 wide: a circle of 0.5
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.45f}), cap);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.6f}), nullptr);
    // The distances from the centre are about 0.42 and 0.57, on either side of the radius of 0.5.
    EXPECT_TRUE(cap->OverlapPoint({0.3f, 0.3f}));
    EXPECT_FALSE(cap->OverlapPoint({0.4f, 0.4f}));
}
