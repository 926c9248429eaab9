/*
 * Exercises bodies, colliders, layers and queries through the physics fixture, whose helpers build
 * objects and advance the simulation in fixed steps of 0.02 s. Most tests set up a small scene,
 * run a number of steps and compare positions or velocities with values worked out by hand.
 * Changes act at different moments: an impulse shows in the velocity at once, while forces,
 * MovePosition and layer changes need a step. The last tests cover merging wall tiles into boxes
 * and the refusal of invalid numbers.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/WallGridCollider2D.h"
#include "unit/engine/GameLayers.h"

using namespace phys;

TEST_F(PhysicsTest, MovePositionArrivesNextStepAndStopsAtAWall) {
    GameObject* free = Object("free", {0, 5});
    Circle(free, 0.25f);
    Rigidbody2D* a = Body(free);
    a->SetDrag(3.0f);  // damping must not keep it short of the target
    a->MovePosition({0.1f, 5.05f});
    Steps(1);
    EXPECT_NEAR(free->transform().position().x, 0.1f, 1e-4f);
    EXPECT_NEAR(free->transform().position().y, 5.05f, 1e-4f);
    EXPECT_EQ(a->velocity(), Vec2(0, 0)) << "the velocity is left as it was";

    GameObject* wall = Object("wall", {1, 0}, GameLayers::Wall);
    Box(wall, {0.2f, 4});  // its face at x = 0.9
    GameObject* walker = Object("walker", {0, 0});
    Circle(walker, 0.25f);
    Rigidbody2D* b = Body(walker);
    // 40 moves of 0.08 add up to 3.2 units, far past the wall, so only the wall can stop the
    // walker.
    for (int i = 0; i < 40; ++i) {
        // Each target is taken from the current position, so it stays at most 0.08 ahead and the
        // targets don't run off behind the wall.
        b->MovePosition(b->position() + Vec2{0.08f, 0});  // 4 units a second, as a chasing enemy walks
        Steps(1);
    }
    const float x = walker->transform().position().x;
    // The wall's face at 0.9 less the radius of 0.25 puts the centre at 0.65; anything from 0.60
    // to 0.67 passes, which leaves room for the solver's small overlap.
    EXPECT_LT(x, 0.9f - 0.25f + 0.02f) << "stopped at the wall's face";
    EXPECT_GT(x, 0.9f - 0.25f - 0.05f) << "and got there";
}

TEST_F(PhysicsTest, ForceActsOverOneStepAndImpulseAtOnce) {
    GameObject* go = Object("box", {0, 0});
    Box(go, {1, 1});
    Rigidbody2D* rb = Body(go);
    rb->SetMass(2.0f);
    rb->AddForce({10, 0});  // before the body exists: kept for it
    Steps(1);
    // Force over mass times the step: 10 / 2 * 0.02 = 0.1 units a second.
    EXPECT_NEAR(rb->velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f) << "a force lasts one step";
    rb->AddForce({0, 4}, ForceMode2D::Impulse);
    // Read without a step in between: impulse over mass, 4 / 2 = 2, is there immediately.
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5f);
    rb->SetVelocity({0, 0});
    rb->SetDrag(1.0f);
    rb->AddForce({0, 100}, ForceMode2D::Impulse);  // 50 units/s, damped by 1 / (1 + 0.02) each step
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, 50.0f / 1.02f, 1e-3f);

    // Kinematic and static bodies are not pushed.
    rb->SetVelocity({0, 0});
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // The same impulse that gave 50 units a second above must now leave the velocity at zero.
    rb->AddForce({0, 100}, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
}

TEST_F(PhysicsTest, BodiesCollideReportOnceAndSleep) {
    GameObject* a = Object("a", {-1, 0});
    Circle(a, 0.25f);
    Rigidbody2D* ra = Body(a);
    Record(a);
    GameObject* b = Object("b", {1, 0});
    Box(b, {0.5f, 0.5f});
    Record(b);  // static
    // The surfaces are 1.5 units apart, which takes 0.3 s or 15 steps at this speed. The other
    // half of the 30 steps is spent in contact, where a repeated report would show up.
    ra->SetVelocity({5, 0});
    Steps(30);
    EXPECT_EQ(Take(), (Events{"a hit b", "b hit a"})) << "one enter per pair, however long they touch";
    a->transform().SetLocalEulerAngles({0, 180, 0});  // turning round does not touch anew
    Steps(5);
    // The earlier Take emptied the list, so this sees just what the turn and the five steps added.
    EXPECT_EQ(Take(), Events{});
    EXPECT_LT(a->transform().position().x, 1.0f - 0.25f - 0.25f + 0.02f);

    ra->Sleep();
    EXPECT_TRUE(ra->IsSleeping());
    ra->WakeUp();
    EXPECT_TRUE(ra->IsAwake());
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughThenCollideAgain) {
    // Close enough for Box2D to hold a contact between them already, not yet touching.
    GameObject* player = Object("player", {0, 0}, GameLayers::Player);
    // Two radii of 0.4 touch at 0.8, and the centres are 0.85 apart, which leaves a gap of 0.05.
    Circle(player, 0.4f);
    Rigidbody2D* rp = Body(player);
    GameObject* enemy = Object("enemy", {0.85f, 0}, GameLayers::Enemy);
    Circle(enemy, 0.4f);
    Body(enemy);
    Steps(2);

    // The roll: the layers ignore each other from the next step, that contact included.
    Physics2D::IgnoreLayerCollision(GameLayers::Player, GameLayers::Enemy, true);
    // Asked with the layers swapped: the setting holds for the pair, whichever comes first.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(GameLayers::Enemy, GameLayers::Player));
    for (int i = 0; i < 10; ++i) {
        // Capped at 0.65, reached on the seventh move and then held. The centres end 0.2 apart, an
        // overlap of 0.6.
        rp->MovePosition({std::min(rp->position().x + 0.1f, 0.65f), 0});
        Steps(1);
    }
    EXPECT_NEAR(player->transform().position().x, 0.65f, 1e-3f) << "walked deep into the enemy";
    EXPECT_NEAR(enemy->transform().position().x, 0.85f, 1e-3f) << "without pushing it";

    Physics2D::IgnoreLayerCollision(GameLayers::Player, GameLayers::Enemy, false);
    // Neither body is being moved now. The contact must come back by itself and push the centres
    // from 0.2 to nearly the touching distance of 0.8.
    Steps(20);
    const float gap = enemy->transform().position().x - player->transform().position().x;
    EXPECT_GT(gap, 0.75f) << "colliding again pushes the resting pair apart";
}

TEST_F(PhysicsTest, LayerMatrixFromData) {
    LoadError error;
    // "*" stands for all layers, Door itself included. A layer may be given by name or by number;
    // 14 has to be GameLayers::Projectile for the check below to hold.
    ASSERT_TRUE(Physics2D::LoadLayerCollisionMatrix(R"({"ignore": [["Door", "*"], ["Player", 14]]})",
                                                    "layers.json", error))
        << error.ToString();
    EXPECT_FALSE(Physics2D::LayersCollide(GameLayers::Door, GameLayers::Door));
    EXPECT_FALSE(Physics2D::LayersCollide(GameLayers::Wall, GameLayers::Door));
    EXPECT_FALSE(Physics2D::LayersCollide(GameLayers::Projectile, GameLayers::Player));
    EXPECT_TRUE(Physics2D::LayersCollide(GameLayers::Player, GameLayers::Enemy));
    EXPECT_TRUE(Physics2D::LayersCollide(GameLayers::Wall, GameLayers::Wall));

    struct Bad {
        const char* json;
        const char* error;  // empty: only the file is checked (the parser words syntax errors)
    };
    const Bad bad[] = {
        {"{", ""},
        {R"({"ignore": [["Door", "Attic"]]})", "layers.json: $.ignore[0][1]: unknown layer 'Attic'"},
        {R"({"ignore": [["Door"]]})", "layers.json: $.ignore[0]: expected a pair of layers"},
        {R"({"ignore": [[40, 1]]})",
         "layers.json: $.ignore[0][0]: expected a layer name, a number 0-31 or \"*\""},
        {R"({"ignore": {}})", "layers.json: $.ignore: expected a list of layer pairs"},
        {R"({"ignored": []})", "layers.json: $.ignored: unknown key (expected \"ignore\")"},
    };
    for (const Bad& b : bad) {
        // Start each case clean, so that the file name checked below comes from this load and not
        // the one before.
        error = {};
        EXPECT_FALSE(Physics2D::LoadLayerCollisionMatrix(b.json, "layers.json", error)) << b.json;
        EXPECT_EQ(error.file, "layers.json");
        if (*b.error) {
            EXPECT_EQ(error.ToString(), b.error);
        }
    }
    // Checked after all the bad loads: the Player and Projectile pair from the first, valid load
    // is still ignored.
    EXPECT_FALSE(Physics2D::LayersCollide(GameLayers::Projectile, GameLayers::Player))
        << "a failed load keeps the matrix";

    // The game's own settings: room bounding boxes on Door meet nothing, every other pair collides.
    Physics2D::ResetLayerCollisionMatrix();
    // The matrix was reset just before, so the Door results below come from these settings and not
    // from the "*" pair loaded earlier.
    ASSERT_TRUE(Physics2D::LoadLayerCollisionSettings(error)) << error.ToString();
    for (int layer = 0; layer < Layers::kCount; ++layer)
        EXPECT_FALSE(Physics2D::LayersCollide(GameLayers::Door, layer));
    EXPECT_TRUE(Physics2D::LayersCollide(GameLayers::Player, GameLayers::Enemy));
}

TEST_F(PhysicsTest, WallGridMergesTilesIntoFewBoxes) {
    // A box is x, y, width, height in tiles, and the first string is the bottom row. The side
    // columns take rows 1 to 3, so {1, 3, 4, 1} is what remains of the top row: four tiles from x
    // = 1.
    std::vector<WallGridCollider2D::Box> boxes;
    // A room outline: the bottom row, each side column up to the top, and the top row between them.
    ASSERT_TRUE(WallGridCollider2D::Merge({"######", "#....#", "#....#", "######"}, boxes));
    EXPECT_EQ(boxes,
              (std::vector<WallGridCollider2D::Box>{{0, 0, 6, 1}, {0, 1, 1, 3}, {5, 1, 1, 3}, {1, 3, 4, 1}}));
    ASSERT_TRUE(WallGridCollider2D::Merge({"###", "###"}, boxes));
    // Two full rows become a single box. The count also shows that Merge replaces the previous
    // contents of the vector instead of adding to them.
    EXPECT_EQ(boxes.size(), 1u);
    // Rows of different lengths are refused.
    EXPECT_FALSE(WallGridCollider2D::Merge({"###", "##"}, boxes));

    // The merged walls block like the tiles: a ray along the room's inside stops at the far wall.
    GameObject* room = Object("room", {10, 10}, GameLayers::Wall);
    auto* walls = room->AddComponent<WallGridCollider2D>();
    std::vector<uint8_t> cells(8 * 6, 0);
    // Sets the border of an 8 x 6 room. With the object at (10, 10) and tiles of 1 unit it covers
    // x from 10 to 18 and y from 10 to 16.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) cells[y * 8 + x] = (x == 0 || y == 0 || x == 7 || y == 5) ? 1 : 0;
    walls->SetCells(8, 6, cells);
    EXPECT_EQ(walls->MergedBoxes().size(), 4u);
    RaycastHit2D hit = Physics2D::Raycast({12, 12.5f}, {1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, walls);
    // The right-hand wall is column 7, so its inner face is at 10 + 7 = 17, and its normal points
    // back at the ray.
    EXPECT_NEAR(hit.point.x, 17.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // This ray starts outside and crosses both the left and the right wall. They are separate
    // boxes of one collider, so they count as one hit.
    EXPECT_EQ(Physics2D::RaycastAll({9, 12.5f}, {1, 0}, 20.0f).size(), 1u) << "one hit per collider";
    Bounds b = walls->bounds();
    EXPECT_NEAR(b.min().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 16.0f, 1e-4f);
}

TEST_F(PhysicsTest, BadInputIsRefusedWithAWarning) {
    GameObject* go = Object("thing", {0, 0});
    BoxCollider2D* box = Box(go, {1, 2});
    CircleCollider2D* circle = Circle(go, 0.5f);
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    Rigidbody2D* rb = Body(go);
    Steps(1);
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each of the eleven calls from here on must log one line and change nothing. NaN gets its own
    // calls because comparisons with it are false, so a test such as "size <= 0" alone would let
    // it through.
    box->SetSize({0, 1});
    box->SetSize({1, -1});
    circle->SetRadius(0.0f);
    circle->SetRadius(nan);
    capsule->SetSize({nan, 1});
    rb->SetMass(0.0f);
    rb->SetMass(-2.0f);
    rb->AddForce({nan, 0});
    rb->SetVelocity({0, INFINITY});
    rb->MovePosition({nan, nan});
    go->transform().SetPosition({nan, 0, 0});
    EXPECT_EQ(log.Lines().size(), 11u);
    EXPECT_EQ(box->size(), Vec2(1, 2));
    EXPECT_EQ(circle->radius(), 0.5f);
    EXPECT_EQ(rb->mass(), 1.0f);
    // Simulate after the refusals: a NaN that had reached the solver would spread to the position
    // or velocity within these steps.
    Steps(3);
    EXPECT_TRUE(go->transform().position().IsFinite());
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));

    log.Clear();
    // Seven bad queries, one line each: a zero direction, NaN points, a negative distance, and a
    // zero, NaN or negative size. They return no hit or null.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 5));
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}, 5));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, nan), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, -1}, 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({nan, 0}), nullptr);
    EXPECT_EQ(log.Lines().size(), 7u);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box) << "the world is unharmed";
}
