// One slot: its writes and count, what it shows, what it takes, its frame colour, its notifications.
#include <gtest/gtest.h>

#include <tuple>

#include "CharacterManagerFixture.h"
#include "engine/core/Transform.h"
#include "engine/platform/SettingsTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace inventorytest;

namespace {

// Adds nothing to the fixture except a suite name. gtest builds a new Slot object for each test,
// so the slots, items and sounds used below belong to that one test.
class Slot : public CharacterManagerFixture {};

}  // namespace

TEST_F(Slot, CountIsZeroExactlyWhenTheSlotIsEmpty) {
    ItemSlot* slot = Bag(0);
    slot->Item(potion);
    EXPECT_EQ(slot->Amount(), 1);  // an item in an empty slot counts one
    slot->Amount(4);
    slot->Item(potion);
    EXPECT_EQ(slot->Amount(), 4);  // a filled slot keeps its count
    // A negative amount empties the slot instead of being stored: the count ends at 0, not -3, and
    // the item goes with it. Count and item are cleared together, so neither can outlive the
    // other.
    slot->Amount(-3);
    EXPECT_EQ(slot->Item(), nullptr);
    EXPECT_EQ(slot->Amount(), 0);
    slot->Amount(2);  // no item: nothing to count
    EXPECT_EQ(slot->Amount(), 0);
    // Set writes item and count in one call; clearing the item afterwards has to drop the 3 as
    // well.
    slot->Set(potion, 3);
    slot->Item(nullptr);
    EXPECT_EQ(slot->Amount(), 0);
    // A count of 0 wins over the item passed with it, so the slot stays empty.
    slot->Set(potion, 0);
    EXPECT_EQ(slot->Item(), nullptr);
}

TEST_F(Slot, ShowsTheIconAndACountAboveOne) {
    ItemSlot* slot = Bag(3);
    // The label is fetched once and followed through its active flag, because the slot switches
    // the same object on and off as the count changes.
    auto* label = slot->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    ASSERT_NE(label, nullptr);
    // An empty slot keeps its image component and hides it by making the colour fully transparent,
    // so emptiness has to be read from the colour.
    EXPECT_EQ(slot->image->color, engine::Color(0, 0, 0, 0));
    slot->Set(potion, 1);
    EXPECT_EQ(slot->image->color, engine::Color(1, 1, 1, 1));
    // A single item shows its icon but no number; the label appears from 2 upwards, as the count
    // of 3 below shows.
    EXPECT_FALSE(label->gameObject().activeSelf());
    slot->Amount(3);
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(label->text, "3");
    // Dragging dims the icon to 0.8 in all four channels, alpha included. EndDrag puts back plain
    // white because the slot still holds its three potions.
    slot->BeginDrag({});
    EXPECT_EQ(slot->image->color, engine::Color(0.8f, 0.8f, 0.8f, 0.8f));
    slot->EndDrag();
    EXPECT_EQ(slot->image->color, engine::Color(1, 1, 1, 1));
    slot->Amount(0);
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(slot->image->color, engine::Color(0, 0, 0, 0));
}

TEST_F(Slot, CanAddStackNeedsTheSameIDAndRoom) {
    // With 4 in the slot, one more fits and two do not, so the potion's limit is 5: 4 + 1 = 5 is
    // allowed, 4 + 2 = 6 is refused.
    Put(Bag(0), potion, 4);
    // A separate object with another name but the same ID, which shows that stacks are matched by
    // ID and not by pointer or name.
    HealthPotion* sameId = Make<HealthPotion>(potion->ID, "Small Potion", Tier::First, 5);
    EXPECT_TRUE(Bag(0)->CanAddStack(potion, 1));
    EXPECT_TRUE(Bag(0)->CanAddStack(sameId, 1));
    EXPECT_FALSE(Bag(0)->CanAddStack(potion, 2));
    // The amount of 1 fitted for the potion, so this refusal comes from the item and not from lack
    // of room.
    EXPECT_FALSE(Bag(0)->CanAddStack(bigPotion, 1));
    EXPECT_FALSE(Bag(1)->CanAddStack(potion, 1));  // empty
}

TEST_F(Slot, WhatEachKindOfSlotTakes) {
    stats->AddAttributePoint(StatType::Physique, 3);  // strength 5: the plate needs 8
    struct Case {
        ItemSlot* slot;
        Item* item;
        bool takes;
    };
    // Each row asks one slot about one item without putting it in, so the rows do not affect each
    // other. Null is accepted by the bag, armour and quick slots alike, while a quick slot turns
    // away both the sword and the treasure.
    const Case cases[] = {
        {Bag(0), treasure, true},         {Bag(0), sword, true},          {Bag(0), nullptr, true},
        {Worn(kWeaponSlot), sword, true}, {Worn(kWeaponSlot), leather, false},
        {Worn(kArmorSlot), leather, true}, {Worn(kArmorSlot), plate, false},  // requirement not met
        {Worn(kArmorSlot), potion, false}, {Worn(kArmorSlot), nullptr, true},
        {Quick(0), potion, true},          {Quick(0), sword, false},      {Quick(0), treasure, false},
        {Quick(0), nullptr, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.slot->CanReceiveItem(c.item), c.takes)
            << c.slot->gameObject().name << " with " << (c.item ? c.item->itemName : "none");
    }
    // Three more points lift strength from 5 to 8, exactly what the plate needs, so a requirement
    // is met at equality.
    stats->AddAttributePoint(StatType::Physique, 3);
    EXPECT_TRUE(Worn(kArmorSlot)->CanReceiveItem(plate));
}

TEST_F(Slot, FrameColourFollowsTheTierAndTheColourAidAddsItsNumeral) {
    const std::tuple<Tier, engine::Color, const char*> cases[] = {
        {Tier::Null, {1, 1, 1, 1}, ""},
        {Tier::First, {0.5019608f, 0.5019608f, 0.5019608f, 1}, "I"},
        {Tier::Second, {0.11764706f, 0.5647059f, 1, 1}, "II"},
        {Tier::Third, {0, 1, 0.08235294f, 1}, "III"},
        {Tier::Fourth, {1, 0, 1, 1}, "IV"},
        {Tier::Fifth, {1, 0.84313726f, 0, 1}, "V"},
    };
    auto* frame = Bag(0)->gameObject().GetComponent<engine::ui::Image>();
    engine::Transform* markAt = Bag(0)->transform().Find("TierMark");
    ASSERT_NE(markAt, nullptr);
    auto* mark = markAt->gameObject().GetComponent<engine::ui::Text>();
    // The same colours are expected in both passes: the aid adds a numeral and leaves the frame as
    // it was.
    for (bool aid : {false, true}) {
        engine::SettingsTable::Main().Set("ColourAid", aid);
        for (const auto& [tier, colour, numeral] : cases) {
            // SetTier reads the tier from the item, so one treasure is rewritten for each row
            // instead of making six items.
            treasure->tier = tier;
            Bag(0)->SetTier(treasure);
            EXPECT_EQ(frame->color, colour) << static_cast<int>(tier);
            EXPECT_EQ(mark->text, aid ? numeral : "") << static_cast<int>(tier);
        }
    }
    // The loop ends with the aid still on, so this also shows that a null item gives a white frame
    // and no numeral while numerals are enabled.
    Bag(0)->SetTier(nullptr);
    EXPECT_EQ(frame->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(mark->text, "");
    // The table is reached through a static accessor and not through the fixture, so the flag is
    // put back for whatever runs next.
    engine::SettingsTable::Main().Set("ColourAid", false);
}

TEST_F(Slot, ClickAndBeginDragSayNothingForAnEmptySlot) {
    int clicks = 0, drags = 0;
    Bag(0)->OnClickEvent.Add([&](ItemSlot*) { ++clicks; });
    Bag(0)->OnBeginDragEvent.Add([&](ItemSlot*) { ++drags; });
    Bag(0)->Click();
    Bag(0)->BeginDrag({});
    // Neither counter can go below zero, so a sum of 0 means that both are 0.
    EXPECT_EQ(clicks + drags, 0);
    EXPECT_TRUE(sounds.empty());
    Put(Bag(0), treasure, 1);
    Bag(0)->Click();
    Bag(0)->BeginDrag({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 1);
    // One entry in the whole list: the click plays a sound, while filling the slot and starting
    // the drag add none.
    EXPECT_EQ(sounds, std::vector<std::string>{"Click"});
}

TEST_F(Slot, EquipmentSlotsShowTheSilhouetteWhileEmptyAndTheHighlightWhileTheyCouldTakeTheDrag) {
    EquipmentSlot* weapon = Worn(kWeaponSlot);
    ASSERT_TRUE(weapon->shadowedIcon);
    EXPECT_TRUE(weapon->shadowedIcon->gameObject().activeSelf());
    Put(Bag(0), sword, 1);
    // The drag starts in the bag, yet the worn slots react: the weapon slot lights up because it
    // could take the sword, and the armour slot stays dark.
    Bag(0)->BeginDrag({});
    EXPECT_TRUE(weapon->highLight->gameObject().activeSelf());
    EXPECT_FALSE(Worn(kArmorSlot)->highLight->gameObject().activeSelf());
    Bag(0)->EndDrag();
    EXPECT_FALSE(weapon->highLight->gameObject().activeSelf());
    // Filling the slot hides the silhouette, which is the reverse of the check made while it was
    // empty.
    Put(weapon, sword, 1);
    EXPECT_FALSE(weapon->shadowedIcon->gameObject().activeSelf());
}
