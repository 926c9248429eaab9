/*
 * Plays the intro's timelines in the real tutorial scene and checks what starts, stops and removes
 * itself on the way, then checks the level loader's fade and its single instance. The tests step
 * the booted world of FlowWorld, and timelines advance either by their own signal or by a direct
 * call to StartNextTimeline.
 */
#include "FlowWorld.h"
#include "core/CutsceneManager.h"
#include "core/LevelLoader.h"
#include "engine/ui/Image.h"
#include "engine/anim/PlayableDirector.h"

namespace {
using Cutscenes = FlowWorld;
}  // namespace

// The intro: the first timeline plays at start, each ChangeTimeline moves to the next, past the last the
// manager goes; the doll walks into the loader, which loads "StartTavern" directly.
TEST_F(Cutscenes, TimelinesPlayInOrderAndTheDollEndsTheIntro) {
    ASSERT_TRUE(hw.LoadScene("TutorialTavern"));
    hw.Step(2);
    auto* cutscenes = hw.world().FindObjectOfType<CutsceneManager>();
    ASSERT_NE(cutscenes, nullptr);
    ASSERT_EQ(cutscenes->timelineSequence.size(), 2u);
    engine::PlayableDirector* walk = cutscenes->timelineSequence[0].Get();
    engine::PlayableDirector* exit = cutscenes->timelineSequence[1].Get();
    EXPECT_EQ(walk->state(), engine::PlayState::Playing);
    EXPECT_EQ(exit->state(), engine::PlayState::Stopped);

    hw.StepSeconds(4.0f);  // the first timeline's signal raises ChangeTimeline
    EXPECT_EQ(cutscenes->timelineCounter, 1);
    EXPECT_EQ(walk->state(), engine::PlayState::Stopped);
    EXPECT_EQ(exit->state(), engine::PlayState::Playing);

    hw.StepSeconds(4.0f);
    EXPECT_EQ(Active(), "StartTavern");
    EXPECT_FALSE(levels().LoadScreen->activeSelf()) << "the intro loads directly";
    // "StartTavern" counts towards the advert when the level manager loads it, so a count of 0
    // shows that this load went around it.
    EXPECT_EQ(levels().levelLoaded(), 0);
}

TEST_F(Cutscenes, PastTheLastTimelineTheManagerRemovesItsObject) {
    ASSERT_TRUE(hw.LoadScene("TutorialTavern"));
    hw.Step(2);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    engine::Ref<CutsceneManager> cutscenes(hw.world().FindObjectOfType<CutsceneManager>());
    CutsceneManager::StartNextTimeline();
    EXPECT_EQ(cutscenes->timelineCounter, 1);
    // The sequence has two timelines, so the counter goes from 0 to 1 with the first call and this
    // second one runs past the end.
    CutsceneManager::StartNextTimeline();
    hw.Step();
    EXPECT_FALSE(cutscenes) << "destroyed with its subscription";
    CutsceneManager::StartNextTimeline();  // heard by nobody
    hw.Step();
}

TEST_F(Cutscenes, ASecondLevelLoaderRemovesItselfAndTheFadeStartsBlack) {
    ASSERT_TRUE(hw.LoadScene("DB1"));
    hw.Step();
    ASSERT_TRUE(LevelLoader::Instance);
    LevelLoader* first = LevelLoader::Instance.Get();
    ASSERT_TRUE(first->crossfadeAnimator) << "the first animator among its children";
    auto* black = engine::GameObject::Find("LevelLoader")->transform().Find("Black")->gameObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(black, nullptr);
    EXPECT_GT(black->color.a, 0.9f) << "the level starts black and clears";
    // Long enough for the whole fade: the black image goes from nearly opaque to nearly clear.
    hw.StepSeconds(1.2f);
    EXPECT_LT(black->color.a, 0.05f);

    // Held as a Ref because the newcomer is expected to destroy itself within the next step.
    engine::Ref<LevelLoader> second(engine::GameObject::Create("Another")->AddComponent<LevelLoader>());
    hw.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(LevelLoader::Instance.Get(), first);
}
