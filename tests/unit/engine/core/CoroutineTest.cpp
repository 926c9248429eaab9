/*
 * Checks how coroutines and delayed calls started on a component advance as World::Step runs,
 * against game time, real time, a condition and the life of their owner. Each test builds a World
 * first, then a Waiter on a new object. Waiter's coroutines append to marks when they resume, so a
 * test can read back both the moment and the order of resumption.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
class Waiter : public Component {
  public:
    std::vector<float> marks;
    bool flag = false;
    Coroutine Game(float s) {
        co_await WaitForSeconds(s);
        marks.push_back(Time::time);
    }
    Coroutine Real(float s) {
        co_await WaitForSecondsRealtime(s);
        marks.push_back(Time::unscaledTime);
    }
    Coroutine Until() {
        marks.push_back(-1);
        co_await WaitUntil([this] { return flag; });
        marks.push_back(-2);
    }
    Coroutine Child() {
        co_await WaitForSeconds(0.1f);
        marks.push_back(1);
    }
    Coroutine Parent() {
        co_await Child();
        marks.push_back(2);
    }
};

// The 1e-4 slack keeps rounding in the float sum from adding a step: 0.1 s at 0.02 gives five
// steps, with t running from 0 to 0.08.
void StepFor(World& w, float seconds, float dt = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) w.Step(dt);
}
}  // namespace

TEST(Coroutine, GameTimeWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        float realSecondsNeeded;
    };
    // At scale 0.35, 0.8 game seconds take 0.8 / 0.35, about 2.29 real seconds.
    for (Case c : {Case{1.0f, 0.8f}, Case{0.35f, 0.8f / 0.35f}}) {
        World world;
        auto* w = GameObject::Create("W")->AddComponent<Waiter>();
        Time::timeScale = c.scale;
        w->StartCoroutine(w->Game(0.8f));
        // Stops just short of the wait, then three more steps pass it: at scale 1, 38 steps reach
        // 0.76 s and 41 reach 0.82 s.
        StepFor(world, c.realSecondsNeeded - 0.04f);
        EXPECT_TRUE(w->marks.empty()) << c.scale;
        StepFor(world, 0.06f);
        ASSERT_EQ(w->marks.size(), 1u) << c.scale;
        EXPECT_NEAR(w->marks[0], 0.8f, 0.03f);
    }
}

TEST(Coroutine, TimeScaleZeroFreezesGameWaitsButNotRealtime) {
    World world;
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    Time::timeScale = 0.0f;
    w->StartCoroutine(w->Game(0.1f));
    w->StartCoroutine(w->Real(0.5f));
    StepFor(world, 1.0f);
    ASSERT_EQ(w->marks.size(), 1u);  // only the realtime wait ended
    EXPECT_NEAR(w->marks[0], 0.5f, 0.03f);
    Time::timeScale = 1.0f;
    // Six steps, just past 0.1 s: the frozen second counted for nothing, so the game wait still
    // needs its full length.
    StepFor(world, 0.12f);
    EXPECT_EQ(w->marks.size(), 2u);
}

TEST(Coroutine, StartRunsToTheFirstWaitAndUntilResumes) {
    World world;
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Until());
    // The -1 is there before any Step, because StartCoroutine itself runs the body up to its first
    // co_await.
    EXPECT_EQ(w->marks, std::vector<float>{-1});
    world.Step(0.02f);
    w->flag = true;
    world.Step(0.02f);
    EXPECT_EQ(w->marks, (std::vector<float>{-1, -2}));
}

TEST(Coroutine, NestedCoroutineFinishesBeforeItsParent) {
    World world;
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Parent());
    StepFor(world, 0.2f);
    EXPECT_EQ(w->marks, (std::vector<float>{1, 2}));
}

TEST(Coroutine, StopDeactivateAndDestroyEndThem) {
    World world;
    GameObject* go = GameObject::Create("W");
    auto* w = go->AddComponent<Waiter>();
    auto handle = w->StartCoroutine(w->Game(0.1f));
    w->StopCoroutine(handle);
    w->StartCoroutine(w->Game(0.1f));
    // Deactivation ends the coroutine for good; activating the object again does not resume it.
    go->SetActive(false);
    go->SetActive(true);
    StepFor(world, 0.3f);
    EXPECT_TRUE(w->marks.empty());

    int fired = 0;
    w->StartCoroutine(w->Game(0.1f));
    w->Invoke([&] { ++fired; }, 0.05f);
    Destroy(go);
    // Destroy takes effect within the first 0.02 s step, before the 0.05 s call or the 0.1 s wait
    // is due.
    StepFor(world, 0.3f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

TEST(Coroutine, InvokeRepeatingAndCancel) {
    World world;
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    int n = 0;
    w->InvokeRepeating([&] { ++n; }, 0.1f, 0.1f);
    // Covers the calls at 0.1, 0.2, 0.3, 0.4 and 0.5 s. The extra 0.01 adds a step, so rounding
    // cannot lose the fifth.
    StepFor(world, 0.51f);
    EXPECT_EQ(n, 5);
    w->CancelInvoke();
    StepFor(world, 0.5f);
    EXPECT_EQ(n, 5);
    EXPECT_FALSE(w->IsInvoking());
}
