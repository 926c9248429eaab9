// The portrait follows armour and weapon changes, whatever order the listeners run in.
#include <gtest/gtest.h>

#include "CharacterManagerFixture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "items/PlayerImage.h"

using namespace inventorytest;

namespace {

// Finds the portrait under the fixture's canvas and gives the items sprites that differ from one
// another, so that a picture taken from the wrong item or the wrong field shows up as a failed
// comparison.
class Portrait : public CharacterManagerFixture {
  protected:
    void SetUp() override {
        CharacterManagerFixture::SetUp();
        portrait = canvas->GetComponentInChildren<PlayerImage>();
        ASSERT_NE(portrait, nullptr);
        // Leather gets two frames and, below, a separate icon. Only the first frame is right for
        // the portrait, and the test can tell it from both of the others.
        leather->IdleAnimation.frames = {Sprite("adventurer_armour/leather_0"), Sprite("adventurer_armour/leather_1")};
        plate->IdleAnimation.frames = {Sprite("adventurer_armour/plate_0")};
        sword->sprite = Sprite("icons_items/sword_short");
        axe->sprite = Sprite("icons_items/battle_axe");
        leather->sprite = Sprite("icons_items/armour_leather");
        ring->sprite = Sprite("icons_items/ring_iron");
    }
    // The tests compare sprite pointers, so they rely on one name giving the same sprite at every
    // lookup.
    static const engine::Sprite* Sprite(const char* name) { return engine::SpriteLibrary::Instance().FindSprite(name); }
    engine::ui::Image& Armor() { return *portrait->_armorImage; }
    engine::ui::Image& Weapon() { return *portrait->_weaponImage; }
    PlayerImage* portrait = nullptr;
};

}  // namespace

TEST_F(Portrait, ChangesTable) {
    const engine::Color shown{1, 1, 1, 1}, cleared{0, 0, 0, 0};
    struct Case {
        EquipmentItem* in;
        EquipmentItem* out;
        const char* armor;   // sprite name shown, or "" for cleared, or nullptr for unchanged
        const char* weapon;
    };
    // The rows run in order on the same portrait, each starting from what the row before it left.
    // When the ring goes on, for example, the plate and the battle axe are showing and must stay.
    const Case cases[] = {
        {leather, nullptr, "adventurer_armour/leather_0", nullptr},  // the drawing's first frame, not the icon
        {sword, nullptr, nullptr, "icons_items/sword_short"},
        {axe, sword, nullptr, "icons_items/battle_axe"},
        {plate, leather, "adventurer_armour/plate_0", nullptr},
        {ring, nullptr, nullptr, nullptr},  // rings, amulets, runes: nothing
        {nullptr, axe, nullptr, ""},
        {nullptr, plate, "", nullptr},
    };
    for (const Case& c : cases) {
        const engine::Sprite* armorBefore = Armor().sprite;
        const engine::Sprite* weaponBefore = Weapon().sprite;
        // Raises the change notice directly, without putting anything on, so the portrait has only
        // this pair of items to go by.
        manager->onEquipmentChanged(c.in, c.out);
        const std::string what = std::string(c.in ? c.in->itemName : "-") + " for " + (c.out ? c.out->itemName : "-");
        // A null name means the picture must be the one saved before the notice, a filled one
        // names the new sprite, and an empty one means no sprite and a transparent colour.
        if (!c.armor) {
            EXPECT_EQ(Armor().sprite, armorBefore) << what;
        } else if (*c.armor) {
            EXPECT_EQ(Armor().sprite, Sprite(c.armor)) << what;
            EXPECT_EQ(Armor().color, shown) << what;
        } else {
            EXPECT_EQ(Armor().sprite, nullptr) << what;
            EXPECT_EQ(Armor().color, cleared) << what;
        }
        if (!c.weapon) {
            EXPECT_EQ(Weapon().sprite, weaponBefore) << what;
        } else if (*c.weapon) {
            EXPECT_EQ(Weapon().sprite, Sprite(c.weapon)) << what;
            EXPECT_EQ(Weapon().color, shown) << what;
        } else {
            EXPECT_EQ(Weapon().sprite, nullptr) << what;
            EXPECT_EQ(Weapon().color, cleared) << what;
        }
    }
}

TEST_F(Portrait, AtStartItShowsWhatIsWornAndTheBodyHalfASecondLater) {
    EquipmentItem* previous = nullptr;
    equipment->AddItem(leather, previous);
    equipment->AddItem(sword, previous);
    // Hides the body first, so that turning white later can only come from the portrait.
    portrait->_playerImage->color = {0, 0, 0, 0};
    // Added after the items are put on and wired to the same three images, so this one has to
    // start from what is already worn.
    auto* second = canvas->AddComponent<PlayerImage>();
    second->_armorImage = &Armor();
    second->_weaponImage = &Weapon();
    second->_playerImage = portrait->_playerImage;
    Step();
    EXPECT_EQ(Armor().sprite, Sprite("adventurer_armour/leather_0"));
    EXPECT_EQ(Weapon().sprite, Sprite("icons_items/sword_short"));
    EXPECT_EQ(portrait->_playerImage->color, engine::Color(0, 0, 0, 0));
    // One step was too early for the body to appear; 0.55 seconds more takes it just past the half
    // second.
    hw->StepSeconds(0.55f);
    EXPECT_EQ(portrait->_playerImage->color, engine::Color(1, 1, 1, 1));
}
