// Tavern levels: prices, upgrades paid in renown, refusals, looks, and the stock each level adds.
#include <gtest/gtest.h>

#include "TavernFixture.h"
#include "tavern/MerchantStock.h"

using namespace taverntest;
using Type = TradeManager::tradeType;

namespace {
// Checks the levels of the tavern's traders and what each level brings. Tests put renown and
// levels into the account, call Start on the level component so it takes them up, and then upgrade
// either directly or through the trade manager. An upgrade pays the price of the next level out of
// the shared renown and swaps the visible look; a refused one changes nothing. MerchantStock is
// tested apart from that, as lists of goods added by level.
class Upgrades : public TavernFixture {
  protected:
    engine::GameObject* Look(const char* name) { return engine::GameObject::Create(name); }
};
}  // namespace

TEST_F(Upgrades, SmithFromOneWithAThousandRenown) {
    levels->SLVL1 = Look("S1");
    levels->SLVL2 = Look("S2");
    levels->SLVL3 = Look("S3");
    account->SetRenown(1000);
    levels->Start();
    EXPECT_TRUE(levels->SLVL1->activeSelf());
    trade->UpgradeTradeUI(Type::smith);
    // The step from 1 to 2 costs 350, which leaves 650 of the 1000.
    EXPECT_EQ(account->Renown(), 650);
    EXPECT_EQ(account->SwithLevel(), 2);
    EXPECT_FALSE(levels->SLVL1->activeSelf());
    EXPECT_TRUE(levels->SLVL2->activeSelf());
    EXPECT_EQ(levels->GetReqiredPrice(Type::smith), 1000);
    trade->UpgradeTradeUI(Type::smith);  // 650 < 1000: refused, renown kept
    EXPECT_EQ(account->Renown(), 650);
    EXPECT_EQ(levels->GetCurrentLevel(Type::smith), 2);
}

TEST_F(Upgrades, TheMasterRisesToFiveFor5350AndKeepsTheLevelThreeLook) {
    levels->MLVL3 = Look("M3");
    account->SetRenown(5350);
    levels->Start();
    // Four upgrades lead from 1 to 5 and use up the 5350; the fifth call finds the top level and
    // changes nothing.
    for (int i = 0; i < 5; ++i) levels->Upgrade(Type::master);
    EXPECT_EQ(levels->GetCurrentLevel(Type::master), 5);
    EXPECT_EQ(account->Renown(), 0);
    EXPECT_TRUE(levels->IsMaxLevel(Type::master));
    EXPECT_TRUE(levels->MLVL3->activeSelf());
}

TEST_F(Upgrades, KeeperAndSmithStopAtThree) {
    account->SetRenown(100000);
    levels->Start();
    for (int i = 0; i < 4; ++i) {
        levels->Upgrade(Type::tavernKeeper);
        levels->Upgrade(Type::smith);
        levels->Upgrade(Type::dwarf);  // no levels: nothing
    }
    EXPECT_EQ(account->KeeperLevel(), 3);
    EXPECT_EQ(account->SwithLevel(), 3);
    // Two of the four rounds are paid for by each of the two traders: 2 times 1350 is 2700, which
    // leaves 97300.
    EXPECT_EQ(account->Renown(), 100000 - 2 * (350 + 1000));
    EXPECT_EQ(levels->GetReqiredPrice(Type::tavernKeeper), 1500);  // level 3's next price, though never offered
}

TEST_F(Upgrades, AccountLevelsOutOfRangeActAsTheNearest) {
    account->SetKeeperLevel(7);
    account->SetMasterLevel(0);
    levels->Start();
    // The level is brought into range when read: 7 becomes the keeper's highest, 3, and 0 becomes
    // 1. The odd value is also logged.
    EXPECT_EQ(levels->GetCurrentLevel(Type::tavernKeeper), 3);
    EXPECT_EQ(levels->GetCurrentLevel(Type::master), 1);
    EXPECT_TRUE(hw->log().Contains("keeper level 7"));
}

TEST_F(Upgrades, StockByLevel) {
    MerchantStock stock;
    stock.List2 = {potion, bigPotion};
    stock.List3 = {sword};
    struct Case {
        int level;
        size_t added;
    } cases[] = {{1, 0}, {2, 2}, {3, 3}, {5, 3}};
    for (const Case& c : cases) {
        // AddForLevel appends, so goods left from the previous case would be counted again.
        merchant->items.clear();
        // The lists add up: level 3 gets the two goods of List2 and the one of List3, and level 5
        // has nothing further to add.
        stock.AddForLevel(*merchant, c.level);
        EXPECT_EQ(merchant->items.size(), c.added) << c.level;
    }
    EXPECT_EQ(stock.NextList(1), &stock.List2);
    EXPECT_EQ(stock.NextList(2), &stock.List3);
    EXPECT_EQ(stock.NextList(3), nullptr);
    merchant->items.clear();
    // Reaching a level adds that level's list alone, unlike AddForLevel, which adds the lower ones
    // too.
    stock.AddOnReaching(*merchant, 3);
    EXPECT_EQ(merchant->items, (std::vector<Item*>{sword}));
}
