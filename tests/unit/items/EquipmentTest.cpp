// The worn equipment: one slot per type, the weapon's the sixth, and the layouts that cannot work.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CharacterManagerFixture.h"
#include "engine/assets/LoadError.h"

using namespace inventorytest;

namespace {

// Adds nothing to the fixture; the separate name gives these tests a suite of their own.
class EquipmentPanel : public CharacterManagerFixture {};

// A panel of the shipped slots with these types, in order.
nlohmann::json Panel(const std::vector<std::string>& types) {
    // Made as an array from the start, so an empty type list gives an empty array and not a JSON
    // null.
    nlohmann::json slots = nlohmann::json::array();
    for (size_t i = 0; i < types.size(); ++i) {
        // The index in the name keeps slots apart even when two share a type, as the two rings in
        // the TypeTwice case do.
        slots.push_back({{"template", "interface/EquipmentSlot"},
                         {"name", "Slot" + std::to_string(i)},
                         {"overrides", {{"", {{"EquipmentSlot", {{"equipmentType", types[i]}}}}}}}});
    }
    // transformParent refers to the child by its name, so the two "Slots" strings have to change
    // together.
    return {{"name", "Panel"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "Equipment"}, {"fields", {{"transformParent", "Slots"}}}}}},
            {"children", {{{"name", "Slots"}, {"components", {{{"type", "RectTransform"}}}}, {"children", slots}}}}};
}

}  // namespace

TEST_F(EquipmentPanel, TheShippedPanelHasOneSlotPerTypeAndTheWeaponSixth) {
    const EquipmentType expected[] = {EquipmentType::Armor,  EquipmentType::Ring,      EquipmentType::Amulet,
                                      EquipmentType::Rune,   EquipmentType::Attribute, EquipmentType::Weapon};
    // Stops the test on a wrong count, because the loop below indexes slots 0 to 5.
    ASSERT_EQ(equipment->EquipmentSlots().size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Worn(i)->EquipmentType(), expected[i]) << i;
    EXPECT_EQ(hw->loadErrorCount(), 0) << (hw->lastError() ? hw->lastError()->ToString() : "");
}

TEST_F(EquipmentPanel, AddItemFillsTheSlotOfItsTypeAndHandsBackWhatWasThere) {
    // Starts as the sword and not as null, so the check after the call proves that AddItem
    // overwrites the argument even when the slot was empty.
    EquipmentItem* previous = sword;
    EXPECT_TRUE(equipment->AddItem(axe, previous));
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(Worn(kWeaponSlot)->Amount(), 1);
    EXPECT_EQ(equipment->GetWeaponItem(), axe);
    // The slot is taken now: the sword replaces the axe, the axe comes back through previous, and
    // the amount stays 1 because worn items swap and do not stack.
    EXPECT_TRUE(equipment->AddItem(sword, previous));
    EXPECT_EQ(previous, axe);
    EXPECT_EQ(equipment->GetWeaponItem(), sword);
    EXPECT_EQ(Worn(kWeaponSlot)->Amount(), 1);

    // The cast makes a type value that none of the panel's six slots takes.
    EquipmentItem* lamp = Wearable(801, "Lamp", static_cast<EquipmentType>(9));
    // previous still holds the axe from the swap, so the null below shows that a refusal clears it
    // as well.
    EXPECT_FALSE(equipment->AddItem(lamp, previous));
    EXPECT_EQ(previous, nullptr);
}

TEST_F(EquipmentPanel, RemoveItemEmptiesTheSlotHoldingThatVeryItem) {
    EquipmentItem* previous = nullptr;
    equipment->AddItem(ring, previous);
    // The sword was never put on, so removing it fails and must leave the ring where it is.
    EXPECT_FALSE(equipment->RemoveItem(sword));
    EXPECT_TRUE(equipment->RemoveItem(ring));
    // Ring is the second type in the shipped order, hence index 1.
    EXPECT_EQ(Worn(1)->Item(), nullptr);
    EXPECT_EQ(Worn(1)->Amount(), 0);
    EXPECT_EQ(equipment->GetWeaponItem(), nullptr);
}

TEST_F(EquipmentPanel, LayoutsThatCannotWorkAreLoadErrors) {
    struct Case {
        const char* name;
        std::vector<std::string> types;
        const char* fault;
    };
    // Each case breaks one rule. The first has all six types but Attribute at index 5, the second
    // ends at index 2, and the third keeps the weapon at index 5 so that the repeated Ring is the
    // only fault left to report.
    const Case cases[] = {
        {"test/NoWeaponSixth", {"Weapon", "Armor", "Ring", "Amulet", "Rune", "Attribute"}, "index 5"},
        {"test/TooFew", {"Armor", "Ring", "Weapon"}, "index 5"},
        {"test/TypeTwice", {"Armor", "Ring", "Ring", "Rune", "Attribute", "Weapon"}, "both take Ring"},
    };
    for (const Case& c : cases) {
        engine::LoadError error;
        // Adding the template has to succeed: the JSON is well formed, and the layout is judged
        // only when the panel is instantiated.
        const engine::Template* t = engine::TemplateLibrary::Add(c.name, Panel(c.types), error);
        ASSERT_NE(t, nullptr) << error.ToString();
        // The error count keeps growing from case to case, so each one is measured against its own
        // starting value.
        const int before = engine::LoadErrors::Count();
        engine::Instantiate(t, &canvas->transform());
        ASSERT_GT(engine::LoadErrors::Count(), before) << c.name;
        EXPECT_NE(engine::LoadErrors::Last()->message.find(c.fault), std::string::npos)
            << engine::LoadErrors::Last()->ToString();
        EXPECT_NE(engine::LoadErrors::Last()->path.find("Panel"), std::string::npos);
    }
}

TEST_F(EquipmentPanel, ASlotWithoutAnIconIsALoadError) {
    // The object has an Image of its own, but the ItemSlot is given no icon, which is the one
    // thing reported.
    const nlohmann::json bare = {{"name", "Bare"},
                                 {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "ItemSlot"}}}}};
    engine::LoadError error;
    const engine::Template* t = engine::TemplateLibrary::Add("test/BareSlot", bare, error);
    ASSERT_NE(t, nullptr);
    const int before = engine::LoadErrors::Count();
    engine::Instantiate(t, &canvas->transform());
    ASSERT_EQ(engine::LoadErrors::Count(), before + 1);
    EXPECT_NE(engine::LoadErrors::Last()->message.find("icon"), std::string::npos);
    // The path includes the parent passed to Instantiate, so the error tells where in the scene
    // the slot sits.
    EXPECT_NE(engine::LoadErrors::Last()->path.find("Canvas/Bare"), std::string::npos);
}
