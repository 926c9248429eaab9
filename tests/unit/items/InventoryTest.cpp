// The bag: adding, removing, capacity, the starting kit, gold and kills.
#include <gtest/gtest.h>

#include "CharacterManagerFixture.h"
#include "engine/ui/Text.h"

using namespace inventorytest;

namespace {

class InventoryPanel : public CharacterManagerFixture {};

}  // namespace

TEST_F(InventoryPanel, TheShippedWindowHasTwelveSlotsAndFourQuickSlots) {
    EXPECT_EQ(inventory->ItemSlots().size(), 12u);
    EXPECT_EQ(inventory->QuickSlots().size(), 4u);
    EXPECT_EQ(inventory->GetInventoryCapacity(), 12);
    EXPECT_EQ(inventory->Gold, 100);
    EXPECT_EQ(inventory->gold->text, "100");
}

TEST_F(InventoryPanel, AddItemTakesTheFirstEmptyOrStackableSlot) {
    Put(Bag(0), treasure, 1);
    Put(Bag(1), potion, 4);
    Put(Bag(3), potion, 1);
    EXPECT_TRUE(inventory->AddItem(potion));  // onto the stack of 4 (stack 5)
    EXPECT_EQ(Bag(1)->Amount(), 5);
    EXPECT_TRUE(inventory->AddItem(potion));  // that stack is full: the empty slot comes first
    EXPECT_EQ(Bag(2)->Item(), potion);
    EXPECT_EQ(Bag(2)->Amount(), 1);
    EXPECT_EQ(Bag(3)->Amount(), 1);
    EXPECT_TRUE(inventory->AddItem(sword));
    EXPECT_EQ(Bag(4)->Item(), sword);
    EXPECT_EQ(inventory->Items().size(), 3u);  // one entry per unit taken in
}

TEST_F(InventoryPanel, AddItemStopsAtTheFirstHiddenSlot) {
    inventory->ChangeInventoryCapasity(1);
    EXPECT_FALSE(inventory->IsFull());
    EXPECT_TRUE(inventory->AddItem(sword));
    EXPECT_TRUE(inventory->IsFull());
    EXPECT_FALSE(inventory->AddItem(axe));
    EXPECT_FALSE(Bag(1)->gameObject().activeSelf());
    EXPECT_EQ(Bag(1)->Item(), nullptr);
    // A stack in the one slot still takes more.
    inventory->ChangeInventoryCapasity(1);
    Put(Bag(0), potion, 1);
    EXPECT_TRUE(inventory->AddItem(potion));
    EXPECT_EQ(Bag(0)->Amount(), 2);
}

TEST_F(InventoryPanel, IsFullCountsOnlyTheSlotsInUse) {
    for (int i = 0; i < 12; ++i) Put(Bag(i), treasure, 1);
    EXPECT_TRUE(inventory->IsFull());
    Put(Bag(11), nullptr, 0);
    EXPECT_FALSE(inventory->IsFull());
    inventory->InventorySlots = 11;  // the empty twelfth slot is past the capacity
    EXPECT_TRUE(inventory->IsFull());
}

TEST_F(InventoryPanel, RemoveItemTakesOneUnitFromTheSlotHoldingThatVeryObject) {
    // Another object with the same ID is not the item.
    Item* copy = Make<Item>(treasure->ID, "Golden Cup", Tier::Third, 3);
    Put(Bag(0), copy, 1);
    ASSERT_TRUE(inventory->AddItem(treasure));
    ASSERT_TRUE(inventory->AddItem(treasure));
    EXPECT_EQ(Bag(0)->Item(), treasure);  // the object passed in replaces the reference of the same ID
    Put(Bag(0), copy, 3);

    EXPECT_FALSE(inventory->RemoveItem(treasure));
    Put(Bag(4), treasure, 2);
    EXPECT_TRUE(inventory->RemoveItem(treasure));
    EXPECT_EQ(Bag(4)->Amount(), 1);
    EXPECT_EQ(Bag(0)->Amount(), 3);
    EXPECT_TRUE(inventory->RemoveItem(treasure));
    EXPECT_EQ(Bag(4)->Item(), nullptr);
    EXPECT_EQ(Bag(4)->Amount(), 0);
    EXPECT_FALSE(inventory->RemoveItem(nullptr));
}

TEST_F(InventoryPanel, EveryUnitTakenOutLeavesTheItemList) {
    // A treasure sold from a stack of three is no longer counted.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(inventory->AddItem(treasure));
    ASSERT_EQ(inventory->Items().size(), 3u);
    EXPECT_TRUE(inventory->RemoveItem(treasure));
    EXPECT_EQ(inventory->Items().size(), 2u);
    EXPECT_TRUE(inventory->RemoveItemCompletly(treasure));
    EXPECT_TRUE(inventory->Items().empty());
    EXPECT_EQ(Bag(0)->Item(), nullptr);
    EXPECT_FALSE(inventory->RemoveItemCompletly(treasure));
}

TEST_F(InventoryPanel, TheShippedStartingKitIsOneToThreeFirstTierItems) {
    ASSERT_GE(kit.size(), 1u);
    ASSERT_LE(kit.size(), 3u);
    for (const Item* item : kit) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->tier, Tier::First) << item->itemName;
    }
}

TEST_F(InventoryPanel, TheStartingKitFillsTheFirstSlotsOneEach) {
    Put(Quick(2), potion, 2);
    inventory->items = {sword, potion, potion};
    inventory->InventorySlots = 2;
    inventory->SetInventoryOnStart();
    EXPECT_EQ(Bag(0)->Item(), sword);
    EXPECT_EQ(Bag(1)->Item(), potion);
    EXPECT_EQ(Bag(1)->Amount(), 1);
    EXPECT_EQ(Bag(2)->Item(), nullptr);  // past the capacity
    EXPECT_EQ(Quick(2)->Item(), nullptr);
    EXPECT_EQ(Quick(2)->Amount(), 0);
}

TEST_F(InventoryPanel, GoldAndKillsShowOnTheLabels) {
    float announced = -1;
    inventory->OnGoldChanged.Add([&](float gold) { announced = gold; });
    inventory->Gold = 250;
    inventory->UpdateGold();
    EXPECT_EQ(inventory->gold->text, "250");
    EXPECT_EQ(announced, 250.0f);
    stats->Kills = 7;
    stats->OnKillChanged();
    EXPECT_EQ(inventory->kills->text, "7");
}
