#include "PlayerWorld.h"
#include "player/PlayerCamera.h"
#include "player/ScreenShakeController.h"
#include "player/TargetCircle.h"
#include "player/TargetLock.h"

namespace {
struct LockWorld {
    PlayerWorld w;
    PlayerOnScene* p = nullptr;
    LockWorld() {
        w.Spawn("player/MainCamera", {});
        p = w.Adventurer();
    }
    TargetLock& lock() { return *p->playerMovement->GetTargetLock(); }
    const char* Target() { return lock().target ? lock().target->gameObject().name.c_str() : ""; }
};
}  // namespace

// A switch waits out the delay; then the nearer enemy in sight takes the lock; one behind a wall never.
TEST(TargetLock, LocksTheNearestVisibleEnemyAfterTheDelay) {
    LockWorld t;
    t.w.Dummy({3.0f, 0.0f}, "Far");
    t.w.Steps(1);
    EXPECT_STREQ(t.Target(), "");  // 0.8 s from creation
    t.w.Seconds(0.8f);
    EXPECT_STREQ(t.Target(), "Far");
    EXPECT_TRUE(t.p->playerMovement->GetLockMoving());
    t.w.Dummy({-1.5f, 0.0f}, "Near");
    t.w.Steps(2);
    EXPECT_STREQ(t.Target(), "Far");  // the switch delay runs
    t.w.Seconds(0.8f);
    EXPECT_STREQ(t.Target(), "Near");
    EXPECT_NEAR(t.lock().GetDir().x, -1.0f, 0.02f);  // from the lock's centre, a little above the feet
    EXPECT_NEAR(t.lock().CheckTheDistance(), 1.5f, 1e-3f);
    // The marker sits under the target; the camera leans toward it.
    ASSERT_NE(t.lock().Marker(), nullptr);
    EXPECT_NEAR(t.lock().Marker()->transform().position().x, -1.5f, 1e-4f);
    EXPECT_NEAR(t.lock().Marker()->transform().position().y, -0.45f, 1e-4f);
    EXPECT_NEAR(PlayerCamera::Instance->offset.x, -1.0f, 0.02f);
}

TEST(TargetLock, AnEnemyBehindAWallIsNeverLockedAndAWallBetweenDropsTheLock) {
    LockWorld t;
    t.w.Wall({1.5f, 0.0f}, {0.3f, 3.0f});
    t.w.Dummy({3.0f, 0.0f}, "Hidden");
    t.w.Seconds(2.0f);
    EXPECT_STREQ(t.Target(), "");
    EnemyStat* open = t.w.Dummy({0.0f, -2.5f}, "Open");
    t.w.Seconds(0.1f);
    EXPECT_STREQ(t.Target(), "Open");
    // A wall comes between: the lock is dropped, the direction kept.
    t.w.Wall({0.0f, -1.3f}, {3.0f, 0.3f});
    t.w.Steps(2);
    EXPECT_STREQ(t.Target(), "");
    EXPECT_FALSE(t.p->playerMovement->GetLockMoving());
    EXPECT_NEAR(t.lock().GetDir().y, -1.0f, 0.05f);
    (void)open;
}

TEST(TargetLock, LeavingTheAreaUnlocksAndTheMarkerGoesBack) {
    LockWorld t;
    EnemyStat* dummy = t.w.Dummy({2.0f, 0.0f});
    t.w.Seconds(1.0f);
    ASSERT_STREQ(t.Target(), "Dummy");
    dummy->transform().SetPosition({20.0f, 0.0f, 0.0f});
    t.w.Steps(2);
    EXPECT_STREQ(t.Target(), "");
    EXPECT_EQ(t.lock().Marker()->transform().position(), TargetLock::kBasePos);
    EXPECT_EQ(PlayerCamera::Instance->offset.x, 0.0f);
    EXPECT_EQ(PlayerCamera::Instance->offset.y, 0.0f);
    EXPECT_NEAR(t.lock().GetDir().x, 1.0f, 1e-4f);  // kept after the loss
}

// The camera and the lock wait quietly for an adventurer; the lock leans the newest camera.
TEST(TargetLock, TheNewestCameraFollowsAndLeans) {
    PlayerWorld w;
    engine::Ref<engine::GameObject> first = w.Spawn("player/MainCamera", {});
    w.Steps(2);  // no adventurer yet: nothing happens
    engine::GameObject* second = w.Spawn("player/MainCamera", {});
    w.Steps(1);
    EXPECT_FALSE(first);
    ASSERT_EQ(&PlayerCamera::Instance->gameObject(), second);
    EXPECT_EQ(ScreenShakeController::Instance.Get(), second->GetComponent<ScreenShakeController>());
    PlayerOnScene* p = w.Adventurer({4, 0});
    w.Dummy({6, 0});
    w.Seconds(1.5f);
    EXPECT_NEAR(PlayerCamera::Instance->offset.x, 1.0f, 0.02f);
    (void)p;
}
