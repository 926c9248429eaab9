// The shipped dice window and coins-and-renown display, and the speech bubble's line breaking.
#include <gtest/gtest.h>

#include "TavernFixture.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tavern/MiniGame.h"
#include "tavern/MiniGameUI.h"
#include "tavern/SpeechBubble.h"
#include "tavern/TavernUI.h"

using namespace taverntest;

// Checks the text wrapping as a plain function, then two windows made from their shipped templates
// under the fixture's canvas. The window tests change the game, the purse or the account and read
// the labels back, so they cover the path from game state to displayed text. Some labels need a
// frame or a short delay to catch up, while others must change within the same call, and where
// Step is called or left out tells which.
TEST(SpeechBubbleWrap, BreaksAtSpacesWithinTheLength) {
    struct Case {
        const char* text;
        size_t length;
        const char* wrapped;
    } cases[] = {
        {"", 10, ""},
        {"short line", 20, "short line"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"averyveryverylongword and", 5, "averyveryverylongword\nand"},
        {"Привет добрый путник", 13, "Привет добрый\nпутник"},  // characters, not bytes
        {"two  spaces", 20, "two spaces"},
    };
    // With a length of 9, "one two" takes 7, and adding " three" would make 13, so the line
    // breaks; "three four" is 10 and breaks as well. A word longer than the limit stays whole on
    // its own line.
    for (const Case& c : cases) EXPECT_EQ(SpeechBubble::Wrap(c.text, c.length), c.wrapped) << c.text;
}

TEST_F(TavernFixture, TheDiceWindowFollowsTheGame) {
    engine::GameObject* ui = engine::Instantiate(engine::TemplateLibrary::Get("interface/MiniGameUI"), &canvas->transform());
    ASSERT_NE(ui, nullptr);
    auto* window = ui->GetComponent<MiniGameUI>();
    auto* game = engine::GameObject::Create("DiceTable")->AddComponent<MiniGame>();
    game->inventory = inventory;
    Step();
    // The test never assigns the window's game: one frame after both exist, the window has found
    // it by itself.
    ASSERT_EQ(window->game.Get(), game);
    EXPECT_FALSE(window->Open());
    inventory->Gold = 10;
    game->Interact();
    Step();
    EXPECT_TRUE(window->Open());
    EXPECT_EQ(window->throwLabel->text, "Throw");
    EXPECT_EQ(window->turnUI->text, "");
    // The scripted dice make the next throw 2 and 3, hence the 5 in the amount label.
    hw->random().Push({2, 3});
    game->ThrowCubes();
    EXPECT_EQ(window->throwLabel->text, "Next");
    EXPECT_EQ(window->turnUI->text, "You threw");
    EXPECT_EQ(window->amountUI->text, "5");
    EXPECT_EQ(window->coinsLabels[0]->text, "You: 9");
    // The exit button forfeits and closes; its label says so.
    EXPECT_EQ(window->buttonExit->gameObject().GetComponentInChildren<engine::ui::Text>()->text, "Leave (forfeit)");
    game->Forfeit();
    EXPECT_FALSE(window->Open());
    // Forfeiting costs the whole 10 gold the player sat down with, not just the one coin already
    // missing from the label.
    EXPECT_EQ(inventory->Gold, 0);
}

TEST_F(TavernFixture, TheDisplayShowsCoinsAndRenownAfterAMoment) {
    engine::GameObject* go = engine::Instantiate(engine::TemplateLibrary::Get("interface/TavernUI"), &canvas->transform());
    ASSERT_NE(go, nullptr);
    auto* display = go->GetComponent<TavernUI>();
    inventory->Gold = 42;
    account->SetRenown(350);
    Step();
    EXPECT_EQ(display->CoinsValue->text, "0");
    Step(15);  // past 0.2 s
    EXPECT_EQ(display->CoinsValue->text, "42");
    EXPECT_EQ(display->RenownValue->text, "350");
    inventory->Gold = 7;
    // Gold is a plain field, so UpdateGold has to announce the new value; SetRenown needs no such
    // call. Without a Step in between, both labels must change at once.
    inventory->UpdateGold();
    account->SetRenown(1000);
    EXPECT_EQ(display->CoinsValue->text, "7");
    EXPECT_EQ(display->RenownValue->text, "1000");
}
