/*
 * Loads the Sandbox scene in a headless world, runs it for one simulated second and then four
 * more, and checks after each stretch how far the drifter has moved, how many sparks are alive and
 * which objects are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "sandbox/Mover.h"
#include "sandbox/TimedSpawner.h"

using namespace engine;

namespace {
int Count(World& w, const char* name) {
    int n = 0;
    // The comparison adds 1 for an exact name match and 0 otherwise.
    w.ForEachObject([&](GameObject& g) { n += g.name == name; }, true);
    return n;
}
}  // namespace

TEST(Sandbox, SpawnsMovesAndCleansUp) {
    HeadlessWorld hw;
    ASSERT_TRUE(hw.LoadScene("Sandbox"));
    World& w = hw.world();
    GameObject* drifter = w.Find("Drifter");
    ASSERT_NE(drifter, nullptr);
    const Vec3 start = drifter->transform().position();
    auto* spawner = w.Find("Spawner")->GetComponent<sandbox::TimedSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->spawn, nullptr);

    hw.StepSeconds(1.0f);
    EXPECT_GE(spawner->spawned(), 3);
    EXPECT_GT(Count(w, "Spark(Clone)"), 0);
    // Measured from the position read before the first step: 0.5 units of travel in one second,
    // give or take 0.02.
    EXPECT_NEAR(drifter->transform().position().x - start.x, 0.5f, 0.02f);
    GameObject* spark = w.Find("Spark(Clone)");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->layer(), 14);

    hw.StepSeconds(4.0f);  // five seconds in: 1.5 s sparks come and go, the ephemeral object is gone
    EXPECT_EQ(w.Find("Ephemeral"), nullptr);
    const int alive = Count(w, "Spark(Clone)");
    EXPECT_GE(alive, 5);
    EXPECT_LE(alive, 7) << "sparks destroy themselves after 1.5 s";
    EXPECT_EQ(hw.loadErrorCount(), 0);
}
