// The head-up quick-slot buttons: what they show, and what a tap or their action does.
#include <gtest/gtest.h>

#include "CharacterManagerFixture.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/QuickSlotOnScene.h"

using namespace inventorytest;

namespace {

// Builds the buttons from their template under the canvas and lets one step pass before collecting
// them. The tests index the buttons like the quick slots, from 0 to 3.
class QuickButtons : public CharacterManagerFixture {
  protected:
    void SetUp() override {
        CharacterManagerFixture::SetUp();
        buttons = engine::Instantiate(engine::TemplateLibrary::Get("interface/QuickSlotButtons"), &canvas->transform());
        ASSERT_NE(buttons, nullptr);
        Step();
        for (auto* b : buttons->GetComponentsInChildren<QuickSlotOnScene>()) button.push_back(b);
        ASSERT_EQ(button.size(), 4u);
    }
    // Relies on the template's layout: the icon is the button's first child, and the count is the
    // last text found under the button.
    engine::ui::Image* Icon(int i) { return button[i]->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Image>(); }
    std::string Count(int i) {
        return button[i]->gameObject().GetComponentsInChildren<engine::ui::Text>().back()->text;
    }
    engine::GameObject* buttons = nullptr;
    std::vector<QuickSlotOnScene*> button;
};

}  // namespace

TEST_F(QuickButtons, EachButtonMirrorsItsQuickSlotAfterEveryChange) {
    EXPECT_EQ(Icon(0)->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(Count(0), "");
    Put(Bag(0), potion, 1);
    DragAndDrop(Bag(0), Quick(2));
    EXPECT_EQ(Icon(2)->sprite, potion->sprite);
    EXPECT_EQ(Icon(2)->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(Count(2), "1");  // a count of one shows too
    // Three more dropped on the one already there stack up to 4, and the button must follow the
    // sum.
    Put(Bag(1), potion, 3);
    DragAndDrop(Bag(1), Quick(2));
    EXPECT_EQ(Count(2), "4");
    Quick(2)->Amount(0);  // any change, not only drops
    EXPECT_EQ(Count(2), "");
    EXPECT_EQ(Icon(2)->color, engine::Color(0, 0, 0, 0));
}

TEST_F(QuickButtons, ATapUsesOneUnitAndAnEmptyButtonDoesNothing) {
    potion->healthBonus = 2;
    stats->CurrentHealth(5);
    Put(Quick(0), potion, 2);
    // Raises the click by hand, with the button itself as the argument. One unit of two is drunk,
    // so health goes from 5 to 7 and the count drops to 1.
    button[0]->OnClickEvent(button[0]);
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), 7);
    EXPECT_EQ(Count(0), "1");
    button[1]->OnClickEvent(button[1]);
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), 7);
    EXPECT_EQ(Quick(1)->Item(), nullptr);
}

TEST_F(QuickButtons, TheQuickSlotActionsTapTheirButtonsWhileTheyShow) {
    potion->healthBonus = 1;
    stats->CurrentHealth(5);
    Put(Quick(3), potion, 3);
    // Actions are numbered from 1 and slots from 0, so QuickSlot4 belongs to the slot at index 3.
    engine::InputActions::InjectTap("QuickSlot4");
    Step();
    EXPECT_EQ(Quick(3)->Amount(), 2);
    // While the buttons are hidden the same action must do nothing: the amount stays at 2 and
    // health at 6, the result of the single potion drunk before.
    buttons->SetActive(false);
    engine::InputActions::InjectTap("QuickSlot4");
    Step();
    EXPECT_EQ(Quick(3)->Amount(), 2);
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), 6);
}
