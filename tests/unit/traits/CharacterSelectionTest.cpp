// The ready-made characters' selector in its developer scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "stats/PlayerStat.h"
#include "traits/CharacterSelection.h"

namespace traitstest {
namespace {

// Runs the character selector in its own scene, with the shipped assets loaded. The selector keeps
// one index into a ring of three characters; swapping moves it, and the card's name and sliders
// and the camera follow over the next frames. StartGame ends the selection by putting the chosen
// character where its display stood and clearing the selection objects away. The world has to stay
// alive as long as the selector pointer is used, since the selector belongs to its scene.
class Selection : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;
        hw = std::make_unique<engine::HeadlessWorld>(options);
        ASSERT_TRUE(hw->LoadScene("CharacterSelect"));
        hw->Step(2);
        selector = engine::World::Current()->Find("SelectionCanvas")->GetComponent<CharacterSelection>();
        ASSERT_NE(selector, nullptr);
    }
    std::unique_ptr<engine::HeadlessWorld> hw;
    CharacterSelection* selector = nullptr;
};

TEST_F(Selection, TheCardShowsTheSelectedCharacterAndSwapsWrapRound) {
    struct Row {
        int swap;  // -1 left, 1 right, 0 none
        int index;
        const char* name;
        float health, stamina, mana;
    };
    const Row rows[] = {
        {0, 0, "Knight", 32, 19, 10},
        {-1, 2, "Mage", 8, 19, selector->Preview(2)->Intelligence.MaxMana.Value()},
        {1, 0, "Knight", 32, 19, 10},
        {1, 1, "Ranger", 14, 28, selector->Preview(1)->Intelligence.MaxMana.Value()},
    };
    // The rows are steps of one walk, not separate cases: from 0 left to 2, right to 0, right to
    // 1. Reordering them would break the expected indexes.
    for (const Row& r : rows) {
        if (r.swap < 0) selector->SwapLeft();
        if (r.swap > 0) selector->SwapRight();
        // The card is read one frame after the swap, when its texts and sliders have caught up.
        hw->Step();
        EXPECT_EQ(selector->SelectedIndex(), r.index);
        EXPECT_EQ(selector->NameText->text, r.name);
        EXPECT_FLOAT_EQ(selector->healthStat->value(), r.health) << r.name;
        EXPECT_FLOAT_EQ(selector->staminaStat->value(), r.stamina) << r.name;
        EXPECT_FLOAT_EQ(selector->manaStat->value(), r.mana) << r.name;
    }
    // The mana rows for Mage and Ranger compare the card with the previews themselves, so this
    // checks separately that the previews really differ.
    EXPECT_GT(selector->Preview(2)->Intelligence.MaxMana.Value(), selector->Preview(0)->Intelligence.MaxMana.Value());
}

TEST_F(Selection, TheCameraGlidesToWithinReachAndStartBringsTheCharacterInItsDisplaysPlace) {
    engine::Transform* cam = selector->selectionCamera.Get();
    selector->SwapRight();
    selector->SwapRight();  // the mage, 4 units right of the middle
    // The position is copied now because the display object is gone by the time the new character
    // is compared with it.
    const engine::Vec3 option = selector->options[2]->transform().position();
    const float before = cam->position().x;
    hw->StepSeconds(1.0f);
    EXPECT_NEAR(cam->position().x - before, 1.5f, 0.1f);  // speed 1.5 per second
    // At 1.5 units a second, 12 more seconds are far more than the 4 units need, so the camera has
    // come to rest.
    hw->StepSeconds(12.0f);
    // The distance is taken in x and y; the camera's depth does not count.
    const float dx = option.x - cam->position().x, dy = option.y - cam->position().y;
    EXPECT_LE(std::sqrt(dx * dx + dy * dy), 0.81f);
    engine::GameObject* made = selector->StartGame();
    // One frame lets the removals requested by StartGame take effect before the names are looked
    // up.
    hw->Step();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<PlayerStat>()->CharacterName(), "Mage");
    EXPECT_FLOAT_EQ(made->transform().position().x, option.x);
    EXPECT_EQ(engine::World::Current()->Find("Option2"), nullptr);
    EXPECT_EQ(engine::World::Current()->Find("SelectionCamera"), nullptr);
    EXPECT_EQ(engine::World::Current()->Find("SelectionCanvas"), nullptr);
    EXPECT_TRUE(engine::World::Current()->Find("PlayerInterface")->activeSelf());
}

}  // namespace
}  // namespace traitstest
