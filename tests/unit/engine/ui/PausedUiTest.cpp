/*
 * Checks that UI tweens and real-time timers keep running while the game's time scale is 0, and
 * that stopping a tween or hiding its owner ends it for good. The fixture puts a transparent panel
 * below the screen and then pauses the game. Tests start tweens and timers on the panel's group,
 * step frames of 0.02 s and look at alpha, position, scale and the order of the callbacks. A last
 * test checks the easing curves by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tween.h"

using namespace uitest;

namespace {

// A pause panel over a game whose time scale is 0, as the pause menu sets it.
class PausedUi : public UiFixture {
  protected:
    // The pause comes last, so the panel is set up and has had a frame at normal speed before time
    // stops.
    void SetUp() override {
        UiFixture::SetUp();
        panel = Element("Panel", {0, -600}, {400, 300});
        group = panel->AddComponent<CanvasGroup>();
        group->alpha = 0.0f;
        rect = panel->GetComponent<RectTransform>();
        Frame();
        Time::timeScale = 0.0f;
    }
    // The time scale is global, so it is put back even when a check has failed.
    void TearDown() override {
        Time::timeScale = 1.0f;
        UiFixture::TearDown();
    }
    // Rounds to the nearest number of frames, because a float division such as 0.16 / 0.02 can
    // come out just below 8 and a plain cast would then drop a frame.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / 0.02f)); ++i) Frame();
    }

    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* rect = nullptr;
};

}  // namespace

TEST_F(PausedUi, PanelTweensAndTimersRunOnRealTimeWhileGameTimersWait) {
    std::vector<std::string> done;
    Tween::Fade(*group, 1.0f, 0.3f, TweenOptions().With(Ease::Linear).Then([&] { done.push_back("fade"); }));
    Tween::Move(*rect, {0, 0}, 0.3f, TweenOptions().Then([&] { done.push_back("slide"); }));
    Tween::Scale(*rect, {2, 2, 1}, 0.3f, TweenOptions().OnGameTime());  // a game-time tween stays put
    group->InvokeRealtime([&] { done.push_back("timer"); }, 0.2f);
    // This has the shortest wait of all and still fires last, because game time stands still until
    // the pause ends.
    group->Invoke([&] { done.push_back("game timer"); }, 0.1f);
    int ticks = 0;
    group->InvokeRepeatingRealtime([&] { ++ticks; }, 0.0f, 0.1f);

    // Eight frames into 0.3 s is 0.53 of the way, which the tolerance around 0.5 allows for. The
    // slide runs from -600 to 0, so -300 is its halfway point.
    Seconds(0.16f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.04f);          // halfway on a straight line
    EXPECT_GT(rect->anchoredPosition().y, -300.0f);  // an ease-out covers more than half by then
    EXPECT_LT(rect->anchoredPosition().y, 0.0f);
    Seconds(0.3f);
    EXPECT_EQ(group->alpha, 1.0f);  // exactly at the end
    EXPECT_EQ(rect->anchoredPosition().y, 0.0f);
    // At 0.46 s the timer (0.2 s) comes first, then the fade and the slide, which end together at
    // 0.3 s and report in the order they were started.
    EXPECT_EQ(done, (std::vector<std::string>{"timer", "fade", "slide"}));
    EXPECT_EQ(rect->transform().localScale().x, 1.0f);
    // Ticks at 0, 0.1, 0.2, 0.3 and 0.4 s would make five. One is left as slack for rounding to
    // frames.
    EXPECT_GE(ticks, 4);

    Time::timeScale = 1.0f;  // resumed: the game's own waits go on
    // Long enough for the 0.1 s wait and the 0.3 s scaling, both of which count from the resume.
    Seconds(0.4f);
    EXPECT_EQ(done.back(), "game timer");
    EXPECT_EQ(rect->transform().localScale().x, 2.0f);
}

TEST_F(PausedUi, AStoppedOrOrphanedTweenNeverWritesAgainNorCompletes) {
    // Shared by the stopped fade, the run and the timer below, so a late callback from any of them
    // fails the check at the end.
    bool completed = false;
    const CoroutineHandle fade =
        Tween::Fade(*group, 1.0f, 1.0f, TweenOptions().Then([&] { completed = true; }));
    Seconds(0.2f);
    group->StopCoroutine(fade);
    const float stopped = group->alpha;
    EXPECT_GT(stopped, 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(group->alpha, stopped);

    // The owner hidden mid-way (a panel closed by its button) ends its tweens and timers.
    int calls = 0;
    Tween::Run(
        *group, 1.0f, [&](float) { ++calls; }, TweenOptions().Then([&] { completed = true; }));
    group->InvokeRealtime([&] { completed = true; }, 0.5f);
    Seconds(0.2f);
    const int before = calls;
    panel->SetActive(false);
    // Longer than what was left of the run (0.8 s) and of the timer (0.3 s). The time after
    // showing the panel again proves that neither is picked up where it stopped.
    Seconds(1.2f);
    panel->SetActive(true);
    Seconds(0.2f);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(completed);

    // A zero-length tween lands at once; a delay waits on real time first.
    Tween::Fade(*group, 0.25f, 0.0f);
    // No frame passes before this check, so the value must be written within the call itself.
    EXPECT_EQ(group->alpha, 0.25f);
    // The delay and the fade take 0.3 s together: after 0.1 s nothing has changed, and after 0.4 s
    // it is done.
    Tween::Fade(*group, 0.75f, 0.1f, TweenOptions().After(0.2f));
    Seconds(0.1f);
    EXPECT_EQ(group->alpha, 0.25f);
    Seconds(0.3f);
    EXPECT_EQ(group->alpha, 0.75f);
}

TEST(TweenEase, EveryEaseStartsAtZeroEndsAtOneAndBendsItsWay) {
    struct Case {
        Ease ease;
        // Expected value halfway through, such as 0.5² = 0.25 for InQuad and 1 - 0.5³ = 0.875 for
        // OutCubic. OutBack passes 1 before it settles, so results must not be clamped, only the
        // input.
        float atHalf;
    } cases[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
                 {Ease::InOutQuad, 0.5f}, {Ease::OutCubic, 0.875f}, {Ease::OutBack, 1.0877f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Tween::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Tween::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Tween::Evaluate(c.ease, 0.5f), c.atHalf, 1e-3f);
        EXPECT_NEAR(Tween::Evaluate(c.ease, 7.0f), 1.0f, 1e-6f);  // clamped
        EXPECT_EQ(Tween::Evaluate(c.ease, -1.0f), 0.0f);
    }
}
