// Keys and gamepads do what the mouse does: the same slots, the same handlers, the same results.
#include <gtest/gtest.h>

#include <functional>

#include "CharacterManagerFixture.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "items/Tooltip.h"

using namespace inventorytest;

namespace {

// Drives the slots through injected input and not through their handlers, so that mouse, keys and
// event system are all part of what is tested.
class Focus : public CharacterManagerFixture {
  protected:
    engine::ui::EventSystem& Events() { return *engine::ui::EventSystem::current(); }
    // Sets the focus directly, without navigating there, so the tests do not depend on how the
    // slots are linked.
    void Select(ItemSlot* slot) { Events().SetSelectedGameObject(&slot->gameObject()); }

    // Each pointer phase gets a frame of its own, because the event system handles input as frames
    // are stepped. The small move of 30 comes first so that the drag can start near its source
    // before the pointer jumps to the target.
    void MouseDrag(ItemSlot* from, ItemSlot* to) {
        const engine::Vec2 a = from->worldCenter(), b = to->worldCenter();
        engine::Input::InjectPointer(0, engine::PointerPhase::Down, a);
        Step();
        engine::Input::InjectPointer(0, engine::PointerPhase::Move, {a.x + 30, a.y});
        Step();
        engine::Input::InjectPointer(0, engine::PointerPhase::Move, b);
        Step();
        engine::Input::InjectPointer(0, engine::PointerPhase::Up, b);
        Step();
    }
    // The first MoveItem picks up from the focused slot, the second drops onto whichever slot has
    // the focus by then. The step after the second Select lets the carried icon follow before the
    // drop.
    void KeyDrag(ItemSlot* from, ItemSlot* to) {
        Select(from);
        engine::InputActions::InjectTap("MoveItem");
        Step();
        Select(to);
        Step();
        engine::InputActions::InjectTap("MoveItem");
        Step();
    }
    /// The same moves, by mouse or by MoveItem: the slots afterwards and what was said.
    std::string Play(const std::function<void(ItemSlot*, ItemSlot*)>& move) {
        // Play runs twice in the same test, so whatever the first run left in the slots has to be
        // cleared or the two results could not be compared.
        for (int i = 0; i < 12; ++i) Put(Bag(i), nullptr, 0);
        for (int i = 0; i < 6; ++i) Put(Worn(i), nullptr, 0);
        for (int i = 0; i < 4; ++i) Put(Quick(i), nullptr, 0);
        // Three potions onto four are more than the stack of 5 holds, so the first move covers an
        // overflowing stack and not just a plain merge.
        Put(Bag(0), potion, 3);
        Put(Bag(1), potion, 4);
        Put(Bag(2), sword, 1);
        Put(Bag(3), leather, 1);
        notices.clear();
        sounds.clear();
        move(Bag(0), Bag(1));              // stack
        move(Bag(2), Worn(kWeaponSlot));   // equip
        move(Bag(3), Quick(0));            // refused
        move(Bag(1), Quick(1));            // a potion onto a quick slot
        move(Worn(kWeaponSlot), Bag(8));   // unequip
        std::string out;
        // A bag slot prints as ID and amount, so five of item 7 read "7x5", and an empty one as a
        // dash. Worn slots are not printed; equipping shows through the notices added at the end.
        for (int i = 0; i < 12; ++i) out += Bag(i)->Item() ? std::to_string(Bag(i)->Item()->ID) + "x" + std::to_string(Bag(i)->Amount()) + " " : "- ";
        for (int i = 0; i < 4; ++i) out += Quick(i)->Item() ? std::to_string(Quick(i)->Amount()) + "q " : "-q ";
        for (const auto& n : notices) out += n + "; ";
        return out;
    }
};

}  // namespace

TEST_F(Focus, MoveItemMatchesTheMouse) {
    const std::string byMouse = Play([this](ItemSlot* a, ItemSlot* b) { MouseDrag(a, b); });
    const std::string byKeys = Play([this](ItemSlot* a, ItemSlot* b) { KeyDrag(a, b); });
    EXPECT_EQ(byKeys, byMouse);
    // Equal results would also come from two runs in which nothing moved, so the notices of
    // equipping and unequipping must be there too.
    EXPECT_NE(byMouse.find("Short Sword>-"), std::string::npos) << byMouse;
    EXPECT_NE(byMouse.find("->Short Sword"), std::string::npos) << byMouse;
    EXPECT_FALSE(manager->draggableItem->gameObject().activeSelf());
}

TEST_F(Focus, MoveItemCarriesTheIconOverTheFocusAndCancelPutsItBack) {
    Put(Bag(0), sword, 1);
    Select(Bag(0));
    engine::InputActions::InjectTap("MoveItem");
    Step();
    ASSERT_TRUE(manager->draggableItem->gameObject().activeSelf());
    // While the sword is carried, the slot it can be worn in is lit.
    EXPECT_TRUE(Worn(kWeaponSlot)->highLight->gameObject().activeSelf());
    Select(Bag(6));
    Step();
    EXPECT_FLOAT_EQ(manager->draggableItem->transform().position().x, Bag(6)->worldCenter().x);
    engine::InputActions::InjectTap("Cancel");
    Step();
    EXPECT_FALSE(manager->draggableItem->gameObject().activeSelf());
    EXPECT_EQ(Bag(0)->Item(), sword);
    // The focus was on this slot when the move was cancelled, so it shows that cancelling does not
    // drop the item there.
    EXPECT_EQ(Bag(6)->Item(), nullptr);
}

TEST_F(Focus, SubmitOpensTheTooltipAndItsButtonsTakeTheFocus) {
    // A bonus of 1 on a health of 3 gives the 4 expected after one potion.
    potion->healthBonus = 1;
    stats->CurrentHealth(3);
    Put(Bag(0), potion, 2);
    Select(Bag(0));
    engine::InputActions::InjectTap("Submit");
    Step();
    ASSERT_EQ(manager->OpenedTooltips().size(), 1u);
    Tooltip* t = manager->OpenedTooltips()[0];
    EXPECT_EQ(Events().currentSelectedGameObject(), &t->optionalButton->gameObject());
    // The same key now presses the tooltip's button, because opening the tooltip moved the focus
    // there: one potion of the two is used.
    engine::InputActions::InjectTap("Submit");
    Step();
    EXPECT_EQ(Bag(0)->Amount(), 1);
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), 4);
    engine::InputActions::InjectTap("Submit");
    Step();
    EXPECT_TRUE(manager->OpenedTooltips().empty());
    // The focused button goes with the tooltip, so without this return a gamepad would be left
    // with nothing selected.
    EXPECT_EQ(Events().currentSelectedGameObject(), &Bag(0)->gameObject());  // back on the slot
}
