/*
 * Checks how the health, mana, stamina and experience bars follow a PlayerStat while the world
 * advances in fixed steps of 0.05 s. The fixture builds a disabled player; a typical test then
 * makes a bar, steps the world once to start it, sets a value, raises its notification by hand and
 * compares the two sliders and the label. On a loss the trailing slider holds and then falls to
 * the main one, while on an experience gain it jumps ahead and the main one catches up.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/ExperienceBar.h"
#include "interface/HealthBar.h"
#include "interface/ManaBar.h"
#include "interface/StaminaBar.h"
#include "stats/PlayerStat.h"

namespace {

// A bar of kind B with its two sliders and labels, and an adventurer with maxima 100.
class Bars : public ::testing::Test {
  protected:
    Bars() {
        engine::GameObject* hero = engine::GameObject::Create("Adventurer(Clone)");
        hero->tag = "Player";
        player = hero->AddComponent<PlayerStat>();
        player->Strength.MaxHealth.baseValue = 100;
        player->Agility.MaxStamina.baseValue = 100;
        player->Intelligence.MaxMana.baseValue = 100;
        // Comes after the maxima, because the tests expect the vitals to start full, at 100 of
        // 100.
        player->SetUpPlayerInfo();
        player->SetEnabled(false);  // no regeneration ticks: the bars hear only what a test raises
    }
    // The time scale is static and outlives the fixture, so it is put back for whatever test runs
    // next.
    ~Bars() override { engine::Time::timeScale = 1.0f; }

    // The sliders are assigned only after AddComponent, so the world must not be stepped until
    // Make has returned. The bar is not handed the player; it has to find it by itself.
    template <class B>
    B* Make() {
        engine::GameObject* go = engine::GameObject::Create("Bar");
        auto* main = engine::GameObject::Create("Main", &go->transform())->AddComponent<engine::ui::Slider>();
        auto* trail = engine::GameObject::Create("Trail", &go->transform())->AddComponent<engine::ui::Slider>();
        B* bar = go->AddComponent<B>();
        bar->slider = main;
        bar->changedslider = trail;
        return bar;
    }
    // Kept apart from Make because only the vital bars have a Value label; the experience bar
    // shows a Level instead.
    VitalBar* Vital(VitalBar* bar) {
        bar->Value = engine::GameObject::Create("Value", &bar->transform())->AddComponent<engine::ui::Text>();
        return bar;
    }
    // A vital as the statistics change it: the value, then its notification.
    void Health(float v) {
        player->CurrentHealth(v);
        player->OnHealthChanged(v);
    }
    void Mana(float v) {
        player->CurrentMana(v);
        player->OnManaChanged(v);
    }
    void Stamina(float v) {
        player->CurrentStamina(v);
        player->OnStaminaChanged(v);
    }
    void XP(int v) {
        player->XP(v);
        player->OnXPChanged(static_cast<float>(v));
    }
    void Run(float seconds) {
        // Rounded, not truncated: a quotient such as 0.75 / 0.05 may land just under 15 in
        // floating point, and cutting it would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) world.Step(kStep);
    }

    static constexpr float kStep = 0.05f;
    engine::World world;
    PlayerStat* player = nullptr;
};

TEST_F(Bars, TheTrailingBarHoldsWhatWasLostThenFallsAtAHundredASecond) {
    VitalBar* bar = Vital(Make<HealthBar>());
    world.Step(kStep);
    EXPECT_FLOAT_EQ(bar->slider->maxValue(), 100.0f) << "maximum set before the first value";
    EXPECT_FLOAT_EQ(bar->slider->value(), 100.0f);
    EXPECT_EQ(bar->Value->text, "100/100");
    Health(40.0f);
    struct Moment {
        float at, trailing;
    };
    float t = 0;
    // The moments fit a hold of 0.8 s: at 1.0 s the bar has fallen for 0.2 s to 80, at 1.4 s for
    // 0.6 s to 40, where it meets the main bar and stops. A frame moves it by 5, so the tolerance
    // of 5.5 forgives being one frame off.
    for (const Moment& m : std::vector<Moment>{{0.75f, 100}, {1.0f, 80}, {1.4f, 40}, {2.0f, 40}}) {
        Run(m.at - t);
        t = m.at;
        EXPECT_NEAR(bar->changedslider->value(), m.trailing, 5.5f) << "at " << m.at << " s";
        EXPECT_FLOAT_EQ(bar->slider->value(), 40.0f);
        EXPECT_GE(bar->changedslider->value(), bar->slider->value()) << "never below the main bar";
    }
    Health(70.0f);  // a heal: both bars at once
    EXPECT_FLOAT_EQ(bar->slider->value(), 70.0f);
    EXPECT_FLOAT_EQ(bar->changedslider->value(), 70.0f);
    EXPECT_EQ(bar->Value->text, "70/100");
}

TEST_F(Bars, LabelsTruncateAndAFractionOfHealthReadsOne) {
    struct Case {
        float value, maximum;
        bool health;
        std::string label;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Value and maximum both lose their fraction, so 57.9 of 100.7 reads 57/100. The flag matters
    // only between 0 and 1: 0.4 reads 1 as health but 0 for another vital, so a living character
    // never shows zero health.
    for (const Case& c : std::vector<Case>{{0.4f, 100, true, "1/100"},
                                           {0.0f, 100, true, "0/100"},
                                           {57.9f, 100.7f, true, "57/100"},
                                           {0.4f, 100, false, "0/100"},
                                           {-5.0f, 100, true, "0/100"},
                                           {nan, 100, true, "0/100"}})
        EXPECT_EQ(VitalBar::Label(c.value, c.maximum, c.health), c.label) << c.value;
}

TEST_F(Bars, NegativeOrMissingValuesAreClampedAndEveryKindHearsItsVital) {
    VitalBar* health = Vital(Make<HealthBar>());
    VitalBar* mana = Vital(Make<ManaBar>());
    VitalBar* stamina = Vital(Make<StaminaBar>());
    world.Step(kStep);
    // NaN compares false with everything, so a plain range check can let it through; the bar has
    // to turn it into 0.
    Health(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(health->slider->value(), 0.0f);
    Mana(-3.0f);
    EXPECT_FLOAT_EQ(mana->slider->value(), 0.0f);
    player->Agility.MaxStamina.baseValue = 60;
    Stamina(30.0f);
    EXPECT_EQ(stamina->Value->text, "30/60") << "the maximum is read afresh";
    EXPECT_FLOAT_EQ(health->slider->maxValue(), 100.0f);
    player->CurrentHealth(64.0f);  // set without a notification, as a resumed record is
    // No notification was raised, so the bar has to notice the new value during this frame.
    world.Step(kStep);
    EXPECT_EQ(health->Value->text, "64/100");
}

TEST_F(Bars, TheTrailingBarNeverFallsBelowTheMainBarWhenTheMaximumShrinks) {
    VitalBar* bar = Vital(Make<ManaBar>());
    world.Step(kStep);
    Mana(90.0f);
    // The maximum drops below the current 90 without a notification, so the four frames that
    // follow must bring the main bar down to 50 or less on their own.
    player->Intelligence.MaxMana.baseValue = 50;
    Run(0.2f);
    EXPECT_LE(bar->slider->value(), 50.0f);
    EXPECT_GE(bar->changedslider->value(), bar->slider->value());
}

class Experience : public Bars {
  protected:
    ExperienceBar* MakeXP() {
        ExperienceBar* bar = Make<ExperienceBar>();
        // The bar sits on the parent of this object, so hiding the visual leaves the bar itself
        // active and able to show it again.
        bar->VisualObject = engine::GameObject::Create("Visual", &bar->transform());
        bar->Level = engine::GameObject::Create("Level", &bar->transform())->AddComponent<engine::ui::Text>();
        return bar;
    }
};

TEST_F(Experience, HiddenUntilAGainThenShownForItsTimeAndTheMainBarRisesAfterTheHold) {
    ExperienceBar* bar = MakeXP();
    world.Step(kStep);
    EXPECT_FALSE(bar->VisualObject->activeSelf()) << "it starts hidden";
    EXPECT_EQ(bar->Level->text, "1");
    XP(50);
    EXPECT_TRUE(bar->VisualObject->activeSelf());
    EXPECT_FLOAT_EQ(bar->changedslider->value(), 50.0f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.0f);
    Run(0.5f);
    XP(120);  // a second gain within the hold
    // This makes 1.25 s since the first gain but 0.75 s since the second. With the 0.8 s hold
    // counted from the first gain the main bar would already be rising, so the 0 below proves that
    // the second one restarted it.
    Run(0.75f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.0f) << "the main bar waits for the second hold";
    Run(0.55f);
    // 1.3 s after the second gain the bar has risen for 0.5 s at 100 a second, which gives 50.
    EXPECT_NEAR(bar->slider->value(), 50.0f, 6.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 120.0f);
    Run(0.9f);
    // 3.7 s have passed since the first gain, so still being visible shows that the second gain
    // restarted the display time too.
    EXPECT_TRUE(bar->VisualObject->activeSelf()) << "3.3 s after the last gain";
    Run(0.4f);
    EXPECT_FALSE(bar->VisualObject->activeSelf()) << "hidden 3.5 s after the last gain";
}

TEST_F(Experience, TheMaximumIsWhatTheLevelNeedsAtEveryLevel) {
    ExperienceBar* bar = MakeXP();
    world.Step(kStep);
    for (int level : {1, 13, 14, 15}) {
        player->Level(level);
        // Setting the level raises no notification here; the step gives the bar its chance to read
        // the new level.
        world.Step(kStep);
        EXPECT_FLOAT_EQ(bar->slider->maxValue(), static_cast<float>(player->GetXPToNextLevel(level))) << level;
        EXPECT_FLOAT_EQ(bar->changedslider->maxValue(), bar->slider->maxValue()) << level;
        EXPECT_EQ(bar->Level->text, std::to_string(level));
    }
    // The loop compares the bar with the player's own formula, so this fixed number also catches a
    // mistake in the formula.
    EXPECT_FLOAT_EQ(bar->slider->maxValue(), 7400.0f) << "level 15 needs 7400 (not the 5340 of level 13)";
}

}  // namespace
