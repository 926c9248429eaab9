/*
 * Drives route requests through whole world frames: components ask their Seeker for a path in a
 * chosen phase, world.Step runs the frame, and callbacks record who was answered and in what
 * order. Requests made in Update are answered in that frame, those made in LateUpdate in the next.
 * The tests also cover requests that are replaced, cancelled or lose their Seeker, and how the
 * grid scan turns wall colliders into blocked nodes. Colliders affect routes only after a Scan, so
 * tests that add walls scan again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "unit/engine/GameLayers.h"

using namespace engine;

namespace {

// Asks for a route from the phase it is told to.
class Asker : public Component {
  public:
    // Never is the resting state; setting another value arms one request.
    enum class When { Update, LateUpdate, Never } when = When::Never;
    Vec3 to;
    // Shared by all walkers of a test, so it shows the order of answers between them. Null turns
    // recording off.
    std::vector<std::string>* log = nullptr;
    int answers = 0;
    // A copy, so that tests can look at the path after the callback has returned.
    Path last;
    Seeker* seeker() const { return gameObject().GetComponent<Seeker>(); }
    void Update() override {
        if (when == When::Update) Ask();
    }
    void LateUpdate() override {
        if (when == When::LateUpdate) Ask();
    }
    void Ask() {
        // Disarm before asking, or the same request would be made again each frame.
        when = When::Never;
        // The callback captures this, so it relies on a pending request being dropped when the
        // object goes; the Seeker sits on the same object.
        gameObject().GetComponent<Seeker>()->StartPath(transform().position(), to, [this](const Path& p) {
            ++answers;
            last = p;
            if (log) log->push_back(gameObject().name);
        });
    }
};

// An empty 20 x 20 grid with one walker per call to Walker. The members are initialised before the
// constructor body runs, so the world already exists when the grid object is created.
class SeekerTest : public ::testing::Test {
  protected:
    SeekerTest() {
        GameObject* gridObject = GameObject::Create("grid");
        grid = gridObject->AddComponent<NavGrid>();
        // 20 nodes of 1 unit around the origin cover -10 to 10 on both axes; the positions used in
        // the tests stay inside that.
        grid->graph().SetDimensions(20, 20, 1.0f);
        // A node is blocked when a circle of radius 0.45 around it touches a collider on the Wall
        // layer.
        grid->graph().SetCollision(0.45f, LayerMask::Bit(GameLayers::Wall));
        grid->graph().Scan();
    }
    // Nothing is asked for yet: the request goes out in the phase given by when, during the next
    // world.Step. With Never the test calls StartPath itself.
    Asker* Walker(const std::string& name, Vec2 at, Vec3 to, Asker::When when) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<Seeker>();
        auto* a = go->AddComponent<Asker>();
        a->to = to;
        a->when = when;
        a->log = &answered;
        return a;
    }
    World world;
    NavGrid* grid = nullptr;
    std::vector<std::string> answered;
};

}  // namespace

TEST_F(SeekerTest, AnsweredAfterUpdateOrInTheNextFrame) {
    Asker* early = Walker("early", {-5, -5}, {5, 5, 0}, Asker::When::Update);
    Asker* late = Walker("late", {-5, 5}, {5, -5, 0}, Asker::When::LateUpdate);
    world.Step(0.02f);
    EXPECT_EQ(answered, std::vector<std::string>{"early"}) << "asked in Update, answered in the same frame";
    // The request made in LateUpdate came after this frame's answers, so it is still pending.
    EXPECT_FALSE(late->seeker()->IsDone());
    world.Step(0.02f);
    EXPECT_EQ(answered, (std::vector<std::string>{"early", "late"}));
    EXPECT_TRUE(late->seeker()->IsDone());
    // Stop here on an error, because front() and back() below need a path with points in it.
    ASSERT_FALSE(early->last.error) << early->last.errorLog;
    // The path begins and ends at the exact points asked for, not at the nearest node centres.
    EXPECT_EQ(early->last.vectorPath.front(), Vec3(-5, -5, 0));
    EXPECT_EQ(early->last.vectorPath.back(), Vec3(5, 5, 0));
    EXPECT_EQ(early->answers, 1);
    EXPECT_EQ(late->answers, 1);
}

TEST_F(SeekerTest, FortyRequestsInOneFrameAreAllAnsweredByTheNext) {
    std::vector<Asker*> askers;
    // Odd walkers ask in Update and even ones in LateUpdate. Starts run from x = -9.5 to 8.05 and
    // goals from x = 9 to -6.6, so the routes cross and all ends lie on the grid.
    for (int i = 0; i < 40; ++i)
        askers.push_back(Walker("w" + std::to_string(i), {-9.5f + i * 0.45f, -9.0f},
                                {9.0f - i * 0.4f, 9.0f, 0},
                                i % 2 ? Asker::When::Update : Asker::When::LateUpdate));
    world.Step(0.02f);
    world.Step(0.02f);
    ASSERT_EQ(answered.size(), 40u);
    for (Asker* a : askers) {
        EXPECT_EQ(a->answers, 1);
        EXPECT_FALSE(a->last.error);
    }
    // In request order: the Update askers of frame 1, then the LateUpdate ones.
    EXPECT_EQ(answered.front(), "w1");
    // The 20 odd walkers, w1 to w39, fill places 0 to 19, which puts the first LateUpdate asker at
    // index 20.
    EXPECT_EQ(answered[20], "w0");
}

TEST_F(SeekerTest, OnePendingRequestAndDroppedWithTheSeeker) {
    Asker* a = Walker("a", {0, 0}, {3, 3, 0}, Asker::When::Never);
    world.Step(0.02f);
    Seeker* seeker = a->seeker();
    int first = 0, second = 0;
    seeker->StartPath({0, 0, 0}, {3, 3, 0}, [&](const Path&) { ++first; });
    EXPECT_FALSE(seeker->IsDone());
    // Replaces the request still pending on the same Seeker. The goal's negative x tells the two
    // apart in the answer.
    seeker->StartPath({0, 0, 0}, {-3, 3, 0}, [&](const Path& p) {
        ++second;
        EXPECT_EQ(p.vectorPath.back(), Vec3(-3, 3, 0));
    });
    world.Step(0.02f);
    EXPECT_EQ(first, 0) << "replaced, never answered";
    EXPECT_EQ(second, 1);

    // Destroyed, disabled or cancelled while pending: no answer, and nothing breaks.
    int late = 0;
    Asker* b = Walker("b", {0, 0}, {3, 3, 0}, Asker::When::Never);
    Asker* c = Walker("c", {0, 0}, {3, 3, 0}, Asker::When::Never);
    world.Step(0.02f);
    seeker->StartPath({0, 0, 0}, {3, 3, 0}, [&](const Path&) { ++late; });
    b->seeker()->StartPath({0, 0, 0}, {3, 3, 0}, [&](const Path&) { ++late; });
    c->seeker()->StartPath({0, 0, 0}, {3, 3, 0}, [&](const Path&) { ++late; });
    // From here on the test uses b and c only; the pointer in seeker belonged to the object
    // destroyed here.
    DestroyImmediate(&a->gameObject());
    b->gameObject().SetActive(false);
    c->seeker()->CancelCurrentPathRequest();
    // Cancelling takes effect at once, without waiting for a step.
    EXPECT_TRUE(c->seeker()->IsDone());
    world.Step(0.02f);
    EXPECT_EQ(late, 0);

    LogCapture log;
    // Two requests refused up front: c's has a NaN start, and b's object is inactive. Each logs a
    // line, nothing becomes pending, and the callbacks are never called.
    c->seeker()->StartPath({NAN, 0, 0}, {3, 3, 0}, [&](const Path&) { ++late; });
    b->seeker()->StartPath({0, 0, 0}, {3, 3, 0}, [&](const Path&) { ++late; });
    EXPECT_TRUE(c->seeker()->IsDone());
    EXPECT_EQ(log.Lines().size(), 2u);
    world.Step(0.02f);
    EXPECT_EQ(late, 0);
}

TEST_F(SeekerTest, RoutesGoRoundPhysicsWallsFoundByTheScan) {
    // A wall across the grid with a gap at its right end; a trigger and an enemy do not block.
    GameObject* wall = GameObject::Create("wall");
    wall->SetLayer(GameLayers::Wall);
    wall->transform().SetPosition({-2, 0, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({16, 1});  // x from -10 to 6
    GameObject* area = GameObject::Create("area");
    area->SetLayer(GameLayers::Wall);
    auto* trigger = area->AddComponent<BoxCollider2D>();
    trigger->SetSize({3, 3});
    // The area is on the Wall layer, so being a trigger is all that keeps it from blocking.
    trigger->SetIsTrigger(true);
    area->transform().SetPosition({8, 5, 0});
    GameObject* enemy = GameObject::Create("enemy");
    enemy->SetLayer(GameLayers::Enemy);
    // Right in the gap between x = 6 and x = 10: if the enemy's layer counted as an obstacle, the
    // way round would be obstructed.
    enemy->transform().SetPosition({8, 0, 0});
    enemy->AddComponent<CircleCollider2D>();

    GridGraph* g = NavGrid::ActiveGraph();
    ASSERT_EQ(g, &grid->graph());
    // The fixture scanned before these colliders existed, so without this the wall would be
    // missing from the grid.
    g->Scan();
    EXPECT_FALSE(g->GetNearest({0, 0, 0}).walkable);
    // The wall's top is at y = 0.5, so this point lies within it, near the grid's left edge: there
    // is no second way round.
    EXPECT_FALSE(g->GetNearest({-9.5f, 0.4f, 0}).walkable);
    EXPECT_TRUE(g->GetNearest({8.5f, 0.5f, 0}).walkable) << "not an obstacle layer";
    EXPECT_TRUE(g->GetNearest({8.5f, 5.5f, 0}).walkable) << "triggers do not block";
    EXPECT_TRUE(g->GetNearest({7.5f, -0.5f, 0}).walkable);

    // Start and goal face each other across the wall, 11 units apart, so a straight line is
    // blocked and the route must go by the right end.
    Asker* a = Walker("a", {-5.5f, -5.5f}, {-5.5f, 5.5f, 0}, Asker::When::Update);
    world.Step(0.02f);
    ASSERT_FALSE(a->last.error) << a->last.errorLog;
    bool throughGap = false;
    for (const Vec3& p : a->last.vectorPath) {
        // Catches a route that cuts through a blocked node even if it also passes the gap.
        EXPECT_TRUE(g->GetNearest(p).walkable) << p.x << "," << p.y;
        throughGap |= p.x > 6.0f && std::fabs(p.y) < 1.0f;
    }
    EXPECT_TRUE(throughGap);

    // Re-centred on another room and rescanned: the wall is out of the grid, the route is straight.
    g->SetCenter({0, 40, 0});
    g->UpdateTransform();
    g->Scan();
    // Straight up from 34.5 to 45.5 is 11 units. The expectation inside the callback is checked
    // only if the request is answered.
    a->seeker()->StartPath({-5.5f, 34.5f, 0}, {-5.5f, 45.5f, 0},
                           [&](const Path& p) { EXPECT_FLOAT_EQ(p.length, 11.0f); });
    world.Step(0.02f);
    EXPECT_TRUE(a->seeker()->IsDone());

    // A second grid takes over while it is enabled, and hands back when it goes.
    GameObject* other = GameObject::Create("other grid");
    auto* second = other->AddComponent<NavGrid>();
    EXPECT_EQ(NavGrid::ActiveGraph(), &second->graph());
    DestroyImmediate(other);
    EXPECT_EQ(NavGrid::ActiveGraph(), &grid->graph());

    // Without an active grid the answer is an error.
    grid->SetEnabled(false);
    EXPECT_EQ(NavGrid::ActiveGraph(), nullptr);
    bool failed = false;
    // Unlike a dropped or refused request, this one is accepted and its callback does run, with
    // the error flag set.
    a->seeker()->StartPath({0, 0, 0}, {1, 1, 0}, [&](const Path& p) { failed = p.error; });
    world.Step(0.02f);
    EXPECT_TRUE(failed);
}

TEST_F(SeekerTest, ScanMarksExactlyTheNodesThatOverlapQueriesFindBlocked) {
    // Turned boxes, circles and a capsule on the wall layer, plus a wall on another layer.
    struct Piece {
        Vec2 at;
        float angle;
        int kind;  // 0 box, 1 circle, 2 capsule
        int layer;
    };
    // The Enemy box is the counterexample: it overlaps nodes but must leave them walkable.
    const Piece pieces[] = {{{-6, -6}, 30, 0, GameLayers::Wall}, {{-2, 3}, 0, 1, GameLayers::Wall},
                            {{4, -4}, 60, 2, GameLayers::Wall},  {{6, 6}, 45, 0, GameLayers::Wall},
                            {{0, -8}, 0, 0, GameLayers::Enemy},  {{-8, 8}, 10, 2, GameLayers::Wall}};
    for (const Piece& p : pieces) {
        GameObject* go = GameObject::Create("piece");
        go->SetLayer(p.layer);
        go->transform().SetPosition({p.at.x, p.at.y, 0});
        go->transform().SetLocalEulerAngles({0, 0, p.angle});
        if (p.kind == 0) go->AddComponent<BoxCollider2D>()->SetSize({3, 1.3f});
        if (p.kind == 1) go->AddComponent<CircleCollider2D>()->SetRadius(1.7f);
        if (p.kind == 2) {
            auto* c = go->AddComponent<CapsuleCollider2D>();
            c->SetSize({1.2f, 4});
        }
    }
    GridGraph& g = grid->graph();
    // 60 nodes of 0.35 make a 21 unit square, -10.5 to 10.5. The fine spacing puts many nodes
    // close to the slanted and rounded edges, where an inexact scan would go wrong.
    g.SetDimensions(60, 60, 0.35f);
    g.SetCollision(0.3f, LayerMask::Bit(GameLayers::Wall));
    g.Scan();
    int blocked = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const Vec3 p = g.NodePosition(x, y);
            // The query must use the same radius and layer mask as SetCollision above, or the two
            // results could differ for good reason.
            const bool hit =
                Physics2D::OverlapCircle({p.x, p.y}, 0.3f, LayerMask::Bit(GameLayers::Wall)) != nullptr;
            EXPECT_EQ(!g.IsWalkable(x, y), hit) << x << "," << y;
            blocked += hit ? 1 : 0;
        }
    // Without this, a scan and a query that both found nothing would pass.
    EXPECT_GT(blocked, 100);
}

namespace {
// Runs a hook once, from Update.
class OnUpdate : public Component {
  public:
    std::function<void()> fn;
    void Update() override {
        // The hook is moved out before it is called, so fn is already empty while it runs and the
        // next Update does nothing.
        if (fn) std::exchange(fn, nullptr)();
    }
};
}  // namespace

TEST_F(SeekerTest, ARequestIsDroppedOnceItsSeekerIsBeingDestroyed) {
    enum class How { DestroyObject, DestroyParent, DestroyImmediateSeeker, DestroyImmediateObject };
    for (How how :
         {How::DestroyObject, How::DestroyParent, How::DestroyImmediateSeeker, How::DestroyImmediateObject}) {
        // The list belongs to the fixture and would otherwise carry names over from the previous
        // way of destroying.
        answered.clear();
        GameObject* group = GameObject::Create("group");
        Asker* doomed = Walker("doomed", {0, 0}, {3, 3, 0}, Asker::When::Never);
        // Makes the walker a child of group, so that destroying the group takes its Seeker along.
        doomed->transform().SetParent(&group->transform());
        Asker* other = Walker("other", {1, 0}, {3, 3, 0}, Asker::When::Never);
        world.Step(0.02f);

        // Asked for and destroyed in one Update, before the frame's requests are answered.
        other->when = Asker::When::Update;
        int late = 0;
        Seeker* seeker = doomed->seeker();
        GameObject* doomedObject = &doomed->gameObject();
        // Added to the other walker, which outlives the hook in all four cases. The pointers are
        // captured by value, and were fetched while the doomed object was certainly alive.
        other->gameObject().AddComponent<OnUpdate>()->fn = [&, seeker, doomedObject, group] {
            // Pending at the moment of destruction, so each case below has a request to drop.
            seeker->StartPath({0, 0, 0}, {-3, 3, 0}, [&](const Path&) { ++late; });
            switch (how) {
                case How::DestroyObject:
                    Destroy(doomedObject);
                    break;
                case How::DestroyParent:
                    Destroy(group);
                    // Still there until the end of the frame: a last request is quietly refused.
                    seeker->StartPath({0, 0, 0}, {3, -3, 0}, [&](const Path&) { ++late; });
                    // Covers both requests: the earlier one is dropped and the last one refused.
                    // It is done without a warning, unlike the request on an inactive object in
                    // the test above.
                    EXPECT_TRUE(seeker->IsDone());
                    break;
                case How::DestroyImmediateSeeker:
                    // The Seeker is gone when this returns, so this case makes no further request,
                    // unlike the deferred one above.
                    DestroyImmediate(seeker);
                    break;
                case How::DestroyImmediateObject:
                    DestroyImmediate(doomedObject);
                    break;
            }
        };
        // Tells afterwards whether group survived: it is gone after DestroyParent, and in the
        // other cases it still has to be removed by hand.
        Ref<GameObject> leftover(group);
        LogCapture log;
        world.Step(0.02f);
        // A second frame, in case a request was merely put off instead of dropped.
        world.Step(0.02f);
        EXPECT_EQ(late, 0) << static_cast<int>(how);
        // Quietly: nothing above trace (where the planner names its pick for the grid).
        for (const LogCapture::Line& line : log.Lines())
            EXPECT_EQ(line.level, LogLevel::Trace) << static_cast<int>(how) << ": " << line.text;
        EXPECT_EQ(answered, std::vector<std::string>{"other"})
            << static_cast<int>(how) << ": the rest are answered";
        // Clear the scene for the next round, or this walker and its hook component would pile up.
        DestroyImmediate(&other->gameObject());
        if (leftover) DestroyImmediate(leftover.Get());
    }
}
