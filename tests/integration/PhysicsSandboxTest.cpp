#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/sandbox/SandboxTriggerLog.h"
#include "engine/sandbox/SandboxWalker.h"
#include "engine/testing/PhysicsSandbox.h"

using namespace engine;

namespace {
// Bit pattern hash of every body's position after `frames` frames of the sandbox.
uint64_t RunAndHash(int frames) {
    World world;
    PhysicsSandbox s = PhysicsSandbox::Build({3, -2});
    std::vector<Rigidbody2D*> bodies = s.crates;
    bodies.push_back(s.walker->gameObject().GetComponent<Rigidbody2D>());
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
    uint64_t h = 1469598103934665603ull;
    for (Rigidbody2D* rb : bodies) {
        Vec2 p = rb->position();
        uint32_t bits[2];
        std::memcpy(bits, &p, sizeof bits);
        for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
    }
    return h;
}
}  // namespace

TEST(PhysicsSandbox, WalkerRoutesRoundTheWallThroughTheLoggingTrigger) {
    Physics2D::ResetLayerCollisionMatrix();
    World world;
    LogCapture log;
    PhysicsSandbox s = PhysicsSandbox::Build();
    std::vector<Vec2> start;
    for (Rigidbody2D* c : s.crates) start.push_back(c->position());

    int frames = 0;
    while (!s.walker->arrived() && frames < 1500) {
        world.Step(0.02f);
        ++frames;
    }
    ASSERT_TRUE(s.walker->arrived()) << "walker at " << s.walker->transform().position().x << ", "
                                     << s.walker->transform().position().y;
    EXPECT_GT(s.walker->routesReceived(), 1) << "routes are asked for again while walking";
    EXPECT_TRUE(log.Contains("Walker 'walker' reached 'goal'"));
    EXPECT_TRUE(log.Contains("Trigger 'gap': 'walker' entered"));
    EXPECT_TRUE(log.Contains("Trigger 'gap': 'walker' left"));
    EXPECT_EQ(s.gap->enters, s.gap->exits);
    // The walk cannot be straight: the wall stands between start and goal for 9 of the 14 rows.
    EXPECT_GT(frames, static_cast<int>(14.0f / 3.0f / 0.02f));

    int moved = 0;
    for (size_t i = 0; i < s.crates.size(); ++i) {
        Vec2 p = s.crates[i]->position();
        EXPECT_TRUE(p.x > 0 && p.x < 20 && p.y > 0 && p.y < 14) << "crate " << i << " stays in the room";
        moved += Vec2::Distance(p, start[i]) > 0.5f ? 1 : 0;
    }
    EXPECT_EQ(moved, 3) << "every crate was pushed about";
}

TEST(PhysicsSandbox, SameSceneSameRun) {
    Physics2D::ResetLayerCollisionMatrix();
    const uint64_t a = RunAndHash(300);
    const uint64_t b = RunAndHash(300);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, RunAndHash(299)) << "the hash does follow the motion";
}
