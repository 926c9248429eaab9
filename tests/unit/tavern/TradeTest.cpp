// Buying and selling against the bag and the gold, the goods grid, refusals and the upgrade section.
#include <gtest/gtest.h>

#include "TavernFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tavern/GoodsGrid.h"
#include "tavern/TradeTooltip.h"

using namespace taverntest;

namespace {
// Exercises the trade window through the fixture's merchant, bag, purse and account. A test stocks
// the merchant or the bag, opens the window, selects a cell and calls Trade, which buys when the
// cell lies on the goods side and sells when it lies on the bag side. Refusals are silent, so they
// are recognised by gold and bag staying as they were. The last part covers the upgrade section,
// whose labels and buttons depend on the account's level and renown.
class Trade : public TavernFixture {};
}  // namespace

TEST(TradePrice, SellingPaysAQuarterTruncated) {
    struct Case {
        int price, sells;
    } cases[] = {{10, 2}, {7, 1}, {3, 0}, {0, 0}, {1000, 250}, {45, 11}};
    // A quarter of 45 is 11.25 and pays 11; anything priced below 4 sells for nothing.
    for (const Case& c : cases) EXPECT_EQ(TradeWindow::SellPrice(c.price), c.sells) << c.price;
}

TEST_F(Trade, BuyingTheSameCellFiveTimesLeavesTheStockAsItWas) {
    merchant->AddItem(potion);
    merchant->AddItem(sword);
    inventory->Gold = 5 * 20;
    potion->price = 20;
    TradeWindow* w = Open();
    ASSERT_TRUE(w->Shown());
    w->OnSlotClick(Goods(w, 0));
    for (int i = 0; i < 5; ++i) w->Trade();
    EXPECT_EQ(inventory->Gold, 0);  // the last one bought with exactly its price
    EXPECT_EQ(Bag(0)->Item(), potion);
    EXPECT_EQ(Bag(0)->Amount(), 5);
    // Buying does not use up the stock: both goods are still on offer after five purchases of one
    // of them.
    EXPECT_EQ(merchant->items.size(), 2u);
    EXPECT_EQ(w->Selected(), Goods(w, 0));  // still selected
    w->Trade();  // no gold left: refused silently
    EXPECT_EQ(Bag(0)->Amount(), 5);
    EXPECT_EQ(inventory->Gold, 0);
}

TEST_F(Trade, AFullBagRefusesThePurchaseAndKeepsTheGold) {
    merchant->AddItem(sword);
    sword->price = 10;
    inventory->Gold = 50;
    // The bag's single cell holds a different item, so the sword can neither stack nor find a free
    // cell although the gold would suffice.
    inventory->ChangeInventoryCapasity(1);
    Put(Bag(0), treasure, 1);
    TradeWindow* w = Open();
    w->OnSlotClick(Goods(w, 0));
    w->Trade();
    EXPECT_EQ(inventory->Gold, 50);
    EXPECT_EQ(Bag(0)->Item(), treasure);
}

TEST_F(Trade, SellingAStackOneByOneThenTheSelectionGoes) {
    treasure->price = 10;
    inventory->Gold = 0;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(inventory->AddItem(treasure));
    TradeWindow* w = Open();
    ASSERT_EQ(Cell(w, 0)->Amount(), 3);
    w->OnSlotClick(Cell(w, 0));
    auto* tooltip = w->tradeTooltip.Get();
    EXPECT_EQ(tooltip->price->text, "2");  // the selling price is shown
    for (int i = 1; i <= 3; ++i) {
        w->Trade();
        // The price is truncated for each unit: three sales at 2 make 6, whereas a quarter of the
        // whole stack's 30 would be 7.
        EXPECT_EQ(inventory->Gold, 2 * i);
    }
    // Selling the last unit empties the cell, and the window must then let go of the selection and
    // hide the tooltip, or the next Trade would act on an empty cell.
    EXPECT_EQ(Bag(0)->Item(), nullptr);
    EXPECT_EQ(w->Selected(), nullptr);
    EXPECT_FALSE(tooltip->Showing());
    w->Trade();  // nothing selected: nothing
    EXPECT_EQ(inventory->Gold, 6);
}

TEST_F(Trade, EmptyCellsAndNoSelectionDoNothing) {
    merchant->AddItem(potion);
    TradeWindow* w = Open();
    ASSERT_EQ(Ui(w)->Goods().size(), 4u);  // one row: the item and three empty cells
    // The click goes through the cell itself here, not through OnSlotClick, so the refusal of
    // empty cells is tested from the player's side.
    Goods(w, 1)->Click();
    EXPECT_EQ(w->Selected(), nullptr);
    const int gold = inventory->Gold;
    w->Trade();
    EXPECT_EQ(inventory->Gold, gold);
}

TEST_F(Trade, TheGoodsGridGrowsByRowsOfFourAsTheStockGrows) {
    TradeWindow* w = Open();
    const size_t start = Ui(w)->Goods().size();
    // One item more than there are cells forces exactly one new row: a grid of 4 given 5 items
    // grows to 8. The cast gives both branches of the conditional the same pointer type.
    for (size_t i = 0; i < start + 1; ++i) merchant->AddItem(i % 2 ? static_cast<Item*>(potion) : sword);
    EXPECT_EQ(Ui(w)->Goods().size(), start + GoodsGrid::kRowCells);
    // With nothing selected this Trade does nothing, and refreshing again must neither shift the
    // goods nor fill the cell after the last one.
    w->Trade();
    Ui(w)->UpdateUI();
    EXPECT_EQ(Goods(w, start)->Item(), merchant->items[start]);
    EXPECT_EQ(Goods(w, start + 1)->Item(), nullptr);
}

TEST_F(Trade, TheActionTextFollowsTheSelectedSide) {
    merchant->AddItem(potion);
    ASSERT_TRUE(inventory->AddItem(sword));
    TradeWindow* w = Open();
    w->OnSlotClick(Goods(w, 0));
    EXPECT_EQ(Ui(w)->action->text, "Buy");
    w->OnSlotClick(Cell(w, 0));
    EXPECT_EQ(Ui(w)->action->text, "Sell");
}

TEST_F(Trade, UpgradeSectionStates) {
    struct Case {
        int level;
        float renown;
        bool confirm;
        const char* shown;
    } cases[] = {{1, 349, false, "1"}, {1, 350, true, "1"}, {2, 999, false, "2"}, {2, 1000, true, "2"}, {3, 99999, false, "MAX"}};
    for (const Case& c : cases) {
        account->SetKeeperLevel(c.level);
        account->SetRenown(c.renown);
        // The account is set first, then the levels start from it, and the window opens last, so
        // each case shows its own state and not the one before.
        levels->Start();
        TradeWindow* w = Open();
        EXPECT_EQ(Ui(w)->upgradeConfirmButton->interactable(), c.confirm) << c.level << " " << c.renown;
        // The menu button depends on the level alone, so it stays usable while the renown is still
        // too low to confirm.
        EXPECT_EQ(Ui(w)->upgradeMenuButton->interactable(), c.level < 3) << c.level;
        EXPECT_EQ(Ui(w)->LevelValue->text, c.shown) << c.level << " " << c.renown;
        w->Close();
    }
}

TEST_F(Trade, CloseHidesTheWindowAndDropsTheSelection) {
    merchant->AddItem(potion);
    TradeWindow* w = Open();
    w->OnSlotClick(Goods(w, 0));
    w->Close();
    EXPECT_FALSE(w->Shown());
    EXPECT_EQ(w->Selected(), nullptr);
    // Closing from the window must reach the trade manager too, or it would still count the trade
    // as open.
    EXPECT_FALSE(trade->IsOpen());
}

TEST_F(Trade, ASaleWhoseUnitCannotLeaveTheBagPaysNothing) {
    treasure->price = 40;
    ASSERT_TRUE(inventory->AddItem(treasure));
    inventory->Gold = 0;
    TradeWindow* w = Open();
    w->OnSlotClick(Cell(w, 0));
    // The selection outlives the item, so Trade has to take the unit out of the bag before paying;
    // paying first would hand out 10 gold for nothing.
    inventory->Clear();  // gone from the bag behind the window's back
    w->Trade();
    EXPECT_EQ(inventory->Gold, 0);
}

// The keeper's and smith's upgrade section shows the next level and its price in renown.
TEST_F(Trade, TheUpgradeSectionShowsTheNextLevelAndItsPrice) {
    account->SetKeeperLevel(1);
    account->SetRenown(500);
    levels->Start();
    TradeWindow* w = Open();
    Ui(w)->SetUpUpgradeData();
    ASSERT_TRUE(Ui(w)->priceValue);
    ASSERT_TRUE(Ui(w)->levelValue);
    // Two fields differ only in the case of their first letter: LevelValue holds the current
    // level, levelValue the one being offered.
    EXPECT_EQ(Ui(w)->levelValue->text, "2");
    EXPECT_EQ(Ui(w)->priceValue->text, "350");
    w->Close();
}
