// Tooltips: one per slot, their labels and buttons, using and dropping, and closing when the slot changed.
#include <gtest/gtest.h>

#include "CharacterManagerFixture.h"
#include "effects/PoisonEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/Tooltip.h"
#include "text/LocalizationSystem.h"

using namespace inventorytest;

namespace {

class Tooltips : public CharacterManagerFixture {
  protected:
    // Returns the newest tooltip in the manager's list, or null when none is open. If the slot
    // opens nothing while others are open, the result is one of those older tooltips, so use it on
    // slots that hold an item and have no tooltip yet.
    Tooltip* Open(ItemSlot* slot) {
        manager->AddTooltip(slot);
        auto open = manager->OpenedTooltips();
        return open.empty() ? nullptr : open.back();
    }
    bool Shows(const engine::Ref<engine::ui::Button>& button) { return button->gameObject().activeSelf(); }
    std::string Label(Tooltip* t) { return t->optionalLabel->text; }
};

}  // namespace

TEST_F(Tooltips, ASlotOpensOneTooltipAtATime) {
    Put(Bag(0), treasure, 1);
    Bag(0)->Click();
    // The second click on the same slot must not add another tooltip, while a click on a different
    // slot may.
    Bag(0)->Click();
    EXPECT_EQ(manager->OpenedTooltips().size(), 1u);
    EXPECT_TRUE(Bag(0)->TooltipIsOpened());
    Put(Bag(1), sword, 1);
    Bag(1)->Click();
    EXPECT_EQ(manager->OpenedTooltips().size(), 2u);
    Bag(5)->Click();  // empty: no tooltip
    EXPECT_EQ(manager->OpenedTooltips().size(), 2u);
    // Null stands for all of them: every tooltip closes and the slots stop counting as opened, so
    // they can be clicked again.
    manager->RemoveTooltip(nullptr);
    EXPECT_TRUE(manager->OpenedTooltips().empty());
    EXPECT_FALSE(Bag(0)->TooltipIsOpened());
    Step();
    Bag(0)->Click();
    EXPECT_EQ(manager->OpenedTooltips().size(), 1u);
}

TEST_F(Tooltips, ItOpensAboveTheMiddleOfTheScreenAtTheSlotsX) {
    Put(Bag(3), treasure, 1);
    Tooltip* t = Open(Bag(3));
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->transform().position().x, Bag(3)->transform().position().x);
    // The height comes from the screen, not the slot: the middle at 540 plus 95 gives 635.
    EXPECT_FLOAT_EQ(t->transform().position().y, 540 + 95);
}

TEST_F(Tooltips, ASlotAtTheScreensEdgeKeepsItsTooltipOnTheScreen) {
    // Pushes the inventory far enough right for slot 3 to pass x = 1680, the last place where the
    // card still fits. The first check below confirms this, since otherwise the tooltip would not
    // need to be held back.
    inventory->gameObject().GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({740, -215});
    Step();
    Put(Bag(3), treasure, 1);
    Tooltip* t = Open(Bag(3));
    ASSERT_NE(t, nullptr);
    EXPECT_GT(Bag(3)->transform().position().x, 1920 - 240);
    EXPECT_FLOAT_EQ(t->transform().position().x, 1920 - 240);  // half of the 480 wide card
}

TEST_F(Tooltips, LabelsForEachKindOfItem) {
    Put(Bag(0), treasure, 1);
    Put(Bag(1), sword, 1);
    Put(Worn(kWeaponSlot), axe, 1);
    Put(Bag(2), potion, 1);
    Tooltip* cup = Open(Bag(0));
    // Treasure can be neither worn nor used, so its card offers dropping alone.
    EXPECT_FALSE(Shows(cup->optionalButton));
    EXPECT_TRUE(Shows(cup->dropButton));
    EXPECT_EQ(cup->itemName->text, treasure->ItemName());
    EXPECT_EQ(cup->image->sprite, treasure->sprite);
    // The label depends on where the item is as well as on what it is: a weapon in the bag offers
    // equipping, a worn one offers taking off.
    EXPECT_EQ(Label(Open(Bag(1))), LocalizationSystem::GetLocalisedValue("inventory_equip_btn"));
    EXPECT_EQ(Label(Open(Worn(kWeaponSlot))), LocalizationSystem::GetLocalisedValue("inventory_unequip_btn"));
    Tooltip* drink = Open(Bag(2));
    EXPECT_TRUE(Shows(drink->optionalButton));
    EXPECT_EQ(Label(drink), LocalizationSystem::GetLocalisedValue("inventory_use_btn"));
    // The comparison above would also pass if both texts were empty, so this makes sure there is a
    // real label.
    EXPECT_NE(Label(drink), "");
}

TEST_F(Tooltips, RequirementsAndTheEffectShowOnlyWhenThereAreAny) {
    Put(Bag(0), sword, 1);
    Tooltip* plain = Open(Bag(0));
    EXPECT_FALSE(plain->_req->activeSelf());
    EXPECT_FALSE(plain->effectImage->gameObject().activeSelf());

    PoisonEffect poison;
    // Only strength and agility are asked for, so their labels show 8 and 2 while the one for
    // intelligence stays hidden.
    plate->requiredStrength = 8;
    plate->requiredAgility = 2;
    plate->_effect = &poison;
    Put(Bag(1), plate, 1);
    Tooltip* heavy = Open(Bag(1));
    EXPECT_TRUE(heavy->_req->activeSelf());
    EXPECT_EQ(heavy->_strength->text, "8");
    EXPECT_EQ(heavy->_agility->text, "2");
    EXPECT_TRUE(heavy->_strength->gameObject().activeSelf());
    EXPECT_FALSE(heavy->_int->gameObject().activeSelf());
    EXPECT_TRUE(heavy->effectImage->gameObject().activeSelf());
    // The effect is a local of this test and the plate belongs to the fixture, so the pointer is
    // taken back before the effect is destroyed.
    plate->_effect = nullptr;
}

TEST_F(Tooltips, ThreePotionsTakeThreePressesAndTheTooltipClosesAfterTheLast) {
    potion->healthBonus = 1;
    stats->CurrentHealth(10);
    // The three potions stack in the first slot, so one tooltip serves them all.
    inventory->AddItem(potion);
    inventory->AddItem(potion);
    inventory->AddItem(potion);
    Tooltip* t = Open(Bag(0));
    for (int press = 1; press <= 3; ++press) {
        t->Use();
        EXPECT_EQ(Bag(0)->Amount(), 3 - press);
        EXPECT_FLOAT_EQ(stats->CurrentHealth(), 10 + press);
        // The presses leave 2, 1 and 0 potions with health at 11, 12 and 13. The tooltip stays
        // open until the slot is empty.
        EXPECT_EQ(manager->OpenedTooltips().size(), press < 3 ? 1u : 0u) << press;
    }
    EXPECT_TRUE(inventory->Items().empty());
    EXPECT_FALSE(Bag(0)->TooltipIsOpened());
}

TEST_F(Tooltips, EquipAndUnequipButtonsActAndClose) {
    Put(Bag(0), sword, 1);
    Open(Bag(0))->Use();
    EXPECT_EQ(equipment->GetWeaponItem(), sword);
    EXPECT_TRUE(manager->OpenedTooltips().empty());
    Step();
    Open(Worn(kWeaponSlot))->Use();
    EXPECT_EQ(equipment->GetWeaponItem(), nullptr);
    EXPECT_EQ(Bag(0)->Item(), sword);
    // Each notice reads as the new item, then the old one, with a dash for none: first the sword
    // goes on, then it comes off.
    EXPECT_EQ(notices, (std::vector<std::string>{"Short Sword>-", "->Short Sword"}));
}

TEST_F(Tooltips, ATooltipWhoseSlotChangedClosesInsteadOfActing) {
    // Use on a slot a drag has just emptied would be a free potion.
    Put(Bag(0), potion, 1);
    Tooltip* t = Open(Bag(0));
    // The potion is now in slot 4 while the tooltip still belongs to slot 0, so Use must close it
    // without drinking anything.
    DragAndDrop(Bag(0), Bag(4));
    t->Use();
    EXPECT_EQ(Bag(4)->Amount(), 1);
    EXPECT_TRUE(manager->OpenedTooltips().empty());
    EXPECT_FALSE(Bag(0)->TooltipIsOpened());

    // And one left open closes at the next frame.
    Put(Bag(1), treasure, 1);
    Open(Bag(1));
    // Replaces the item under an open tooltip without pressing any button; the step that follows
    // is what notices it.
    Put(Bag(1), sword, 1);
    Step();
    EXPECT_TRUE(manager->OpenedTooltips().empty());
}

TEST_F(Tooltips, DropRaisesDropItemAndCloses) {
    Put(Bag(2), treasure, 2);
    Tooltip* t = Open(Bag(2));
    ItemSlot* dropped = nullptr;
    // The tooltip hands over the slot, not the item, so a listener can tell which stack is meant.
    t->DropItem.Add([&](ItemSlot* s) { dropped = s; });
    t->Drop();
    EXPECT_EQ(dropped, Bag(2));
    EXPECT_TRUE(manager->OpenedTooltips().empty());
}

TEST_F(Tooltips, ClosingEveryTooltipEndsEvenWhenOneIsAlreadyGone) {
    Put(Bag(0), treasure, 1);
    Put(Bag(1), treasure, 1);
    Put(Bag(2), treasure, 1);
    Open(Bag(0));
    Tooltip* gone = Open(Bag(1));
    Open(Bag(2));
    // Closing without a notice can leave the manager with an entry for a tooltip that is gone.
    // Closing all of them must get past that entry, reach the end and still mark its slot as
    // closed.
    gone->StopListening();  // it no longer tells the manager it closed
    gone->CloseSelf();
    manager->RemoveTooltip(nullptr);
    EXPECT_TRUE(manager->OpenedTooltips().empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Bag(i)->TooltipIsOpened()) << i;
}
