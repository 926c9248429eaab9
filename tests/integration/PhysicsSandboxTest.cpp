// The physics corner of the Sandbox scene, loaded from its data and run headless.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "sandbox/SandboxTriggerLog.h"
#include "sandbox/SandboxWalker.h"

using namespace engine;

namespace {
// Bit-pattern hash of every body's position after `frames` frames of the scene.
uint64_t RunAndHash(int frames) {
    // Each call builds its own world and scene, so two calls share no bodies.
    World world;
    SceneManager scenes(world);
    EXPECT_TRUE(scenes.Load("Sandbox"));
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    uint64_t h = 1469598103934665603ull;
    // Every value is mixed in by xor and then a multiplication, so the order in which the bodies
    // are found affects the result too.
    for (Rigidbody2D* rb : world.FindObjectsOfType<Rigidbody2D>()) {
        Vec2 p = rb->position();
        uint32_t bits[2];
        // Copying the bits rather than comparing rounded values makes even the smallest drift in a
        // position change the hash.
        std::memcpy(bits, &p, sizeof bits);
        for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
    }
    return h;
}
}  // namespace

TEST(PhysicsSandbox, WalkerRoutesRoundTheWallThroughTheLoggingTrigger) {
    // The layer matrix is shared by all worlds in the process, so it is reset before loading in
    // case an earlier test changed it.
    Physics2D::ResetLayerCollisionMatrix();
    World world;
    SceneManager scenes(world);
    LogCapture log;
    ASSERT_TRUE(scenes.Load("Sandbox"));
    auto* walker = world.FindObjectOfType<sandbox::SandboxWalker>();
    auto* gap = world.FindObjectOfType<sandbox::SandboxTriggerLog>();
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(gap, nullptr);
    std::vector<Rigidbody2D*> crates;
    std::vector<Vec2> start;
    for (Rigidbody2D* rb : world.FindObjectsOfType<Rigidbody2D>())
        if (rb->gameObject().name.rfind("Crate", 0) == 0) {
            // Both lists grow together, so the same index gives a crate and the place it started
            // from.
            crates.push_back(rb);
            start.push_back(rb->position());
        }
    ASSERT_EQ(crates.size(), 3u);

    // The count serves two checks. The loop gives up after 1800 frames, 30 seconds of game time,
    // and the walk must later prove longer than a straight one: 14 units at 3 units/s is about 280
    // frames, plus 60 to spare.
    int frames = 0;
    while (!walker->arrived() && frames < 60 * 30) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_TRUE(walker->arrived()) << "walker at " << walker->transform().position().x << ", "
                                   << walker->transform().position().y;
    EXPECT_GT(walker->routesReceived(), 1) << "routes are asked for again while walking";
    EXPECT_TRUE(log.Contains("Walker 'Walker' reached 'Goal'"));
    EXPECT_TRUE(log.Contains("Trigger 'Gap': 'Walker' entered"));
    EXPECT_TRUE(log.Contains("Trigger 'Gap': 'Walker' left"));
    // Equal counts mean that nothing is still inside the trigger at the end.
    EXPECT_EQ(gap->enters, gap->exits);
    // No straight walk: the inner wall stands between start and goal, 14 units apart at 3 units/s.
    EXPECT_GT(frames, static_cast<int>(14.0f / 3.0f * 60.0f) + 60);

    int moved = 0;
    for (size_t i = 0; i < crates.size(); ++i) {
        Vec2 p = crates[i]->position();
        EXPECT_TRUE(p.x > 10 && p.x < 30 && p.y > -7 && p.y < 7) << "crate " << i << " stays in the room";
        // Half a unit is the least that counts as pushed, so a crate that merely settles is not
        // taken for a moved one.
        moved += Vec2::Distance(p, start[i]) > 0.5f ? 1 : 0;
    }
    EXPECT_EQ(moved, 3) << "every crate was pushed about";
}

TEST(PhysicsSandbox, SameSceneSameRun) {
    Physics2D::ResetLayerCollisionMatrix();
    // 300 frames are five seconds of game time. Any difference in any body's position between the
    // two runs is expected to show in the hash.
    const uint64_t a = RunAndHash(300);
    EXPECT_EQ(a, RunAndHash(300));
    // One frame less must give another hash; otherwise the equality above could hold just because
    // nothing moved or the hash ignored the positions.
    EXPECT_NE(a, RunAndHash(299)) << "the hash does follow the motion";
}
