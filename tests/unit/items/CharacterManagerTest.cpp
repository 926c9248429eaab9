// The character manager: equipping and unequipping, drag and drop with its stack and swap rules, quick
// drops, and dropping items into the world.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CharacterManagerFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "items/ItemScene.h"
#include "items/ItemsAsset.h"

using namespace inventorytest;

namespace {

// Says when its statistics go on and come off.
class LoggedPiece : public EquipmentItem {
  public:
    // Logs before doing the work. Pieces made by Logged() share one log, so its lines give the
    // order of calls across pieces.
    void Equip(PlayerStat& s) override {
        log->push_back("equip " + itemName);
        EquipmentItem::Equip(s);
    }
    void Unequip(PlayerStat& s) override {
        log->push_back("unequip " + itemName);
        EquipmentItem::Unequip(s);
    }
    std::vector<std::string>* log = nullptr;
};

class Manager : public CharacterManagerFixture {
  protected:
    LoggedPiece* Logged(int id, const char* name, int damage) {
        LoggedPiece* piece = Make<LoggedPiece>(id, name, Tier::First, 1);
        piece->equipmentType = EquipmentType::Weapon;
        piece->physicalDamageBonus = damage;
        piece->log = &log;
        return piece;
    }
    // Puts a piece on without passing through the bag. The notification is raised by hand with
    // whatever the slot held before, or null, and it lands in notices too, which is why tests
    // clear them afterwards.
    void Wear(EquipmentItem* piece) {
        EquipmentItem* previous = nullptr;
        equipment->AddItem(piece, previous);
        manager->onEquipmentChanged(piece, previous);
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Manager, EquippingAWeaponOverAWeaponRaisesOneNotificationNewBeforeOld) {
    // The damages differ so that the sum tells the outcome: bare + 8 means the old 3 came off,
    // while bare + 11 would mean both blades still count.
    LoggedPiece* first = Logged(901, "Old Blade", 3);
    LoggedPiece* second = Logged(902, "New Blade", 8);
    const float bare = Damage();
    Wear(first);
    Put(Bag(4), second, 1);
    notices.clear();
    log.clear();
    manager->Equip(Bag(4));
    // A replacement is one event carrying both pieces, not a removal followed by an addition. The
    // new piece goes on before the old one comes off, which matters for pieces that raise the
    // maxima: Unequip caps the vitals, so the other order could cost health in between.
    EXPECT_EQ(notices, std::vector<std::string>{"New Blade>Old Blade"});
    EXPECT_EQ(log, (std::vector<std::string>{"equip New Blade", "unequip Old Blade"}));
    EXPECT_EQ(equipment->GetWeaponItem(), second);
    // It lands in slot 0, the first free one, and not in slot 4 where the new blade came from.
    EXPECT_EQ(Bag(0)->Item(), first);  // the old weapon back in the bag
    EXPECT_EQ(Bag(4)->Item(), nullptr);
    EXPECT_FLOAT_EQ(Damage(), bare + 8);
    EXPECT_EQ(sounds.back(), "Equip");
}

TEST_F(Manager, EquipLogsAndRefusesWhatTheAdventurerCannotWear) {
    engine::LogCapture captured;
    Put(Bag(0), plate, 1);  // strength 8 needed
    manager->Equip(Bag(0));
    EXPECT_TRUE(captured.Contains("Equip !"));
    // A refusal leaves the piece in its bag slot and raises no notification.
    EXPECT_EQ(Bag(0)->Item(), plate);
    EXPECT_EQ(Worn(kArmorSlot)->Item(), nullptr);
    EXPECT_TRUE(notices.empty());
    Put(Bag(1), potion, 2);
    manager->Equip(Bag(1));  // not equipment
    EXPECT_EQ(Bag(1)->Amount(), 2);
    // 2 + 6 is exactly the 8 that the plate needs, so meeting the requirement is enough.
    stats->AddAttributePoint(StatType::Physique, 6);
    manager->Equip(Bag(0));
    EXPECT_EQ(Worn(kArmorSlot)->Item(), plate);
    // A single entry also shows that the two refused attempts before it added nothing.
    EXPECT_EQ(notices, std::vector<std::string>{"Plate Armour>-"});
}

TEST_F(Manager, TheSamePieceOverItselfChangesNothing) {
    // A second copy of the worn asset: in and out is the same piece, whose modifiers must stay.
    Wear(leather);
    // Read with the armour on, so its 3 protection and 2 vitality are already in these values.
    const float protection = Protection();
    const float strength = stats->Strength.GetBaseValue();
    Put(Bag(2), leather, 1);
    notices.clear();
    // With new before old, one object would be equipped and then unequipped, and taking its
    // modifiers off could strip the piece still worn. So no notification is expected here,
    // although the two copies do change places.
    manager->Equip(Bag(2));
    EXPECT_FLOAT_EQ(Protection(), protection);
    EXPECT_FLOAT_EQ(stats->Strength.GetBaseValue(), strength);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Worn(kArmorSlot)->Item(), leather);
    EXPECT_EQ(Bag(0)->Item(), leather);

    // Calls the handler directly as well, so the rule is checked there and does not rest on Equip
    // staying silent.
    manager->UpdateStatsOnEquipmentChanged(leather, leather);
    EXPECT_FLOAT_EQ(Protection(), protection);
}

TEST_F(Manager, UnequipNeedsRoomInTheBag) {
    Wear(leather);
    const float withArmour = Protection();
    // A treasure stacks to 3, but that room is no use to the armour: it needs a slot of its own.
    for (int i = 0; i < 12; ++i) Put(Bag(i), treasure, 1);
    notices.clear();
    EXPECT_FALSE(manager->Unequip(Worn(kArmorSlot)));
    EXPECT_EQ(Worn(kArmorSlot)->Item(), leather);
    EXPECT_TRUE(notices.empty());
    // The only gap is in the middle of the bag, so landing in slot 7 shows that the whole bag is
    // searched.
    Put(Bag(7), nullptr, 0);
    EXPECT_TRUE(manager->Unequip(Worn(kArmorSlot)));
    EXPECT_EQ(Bag(7)->Item(), leather);
    EXPECT_EQ(Worn(kArmorSlot)->Item(), nullptr);
    EXPECT_EQ(Worn(kArmorSlot)->Amount(), 0);
    EXPECT_EQ(notices, std::vector<std::string>{"->Leather Armour"});
    EXPECT_FLOAT_EQ(Protection(), withArmour - 3);
    EXPECT_EQ(sounds.back(), "Unequip");
    EXPECT_FALSE(manager->Unequip(Bag(7)));  // not worn
}

TEST_F(Manager, StackingMovesWhatTheTargetHasRoomFor) {
    Put(Bag(0), potion, 3);
    Put(Bag(1), potion, 4);
    // The stack size is 5, so a target holding 4 takes one of the three: 4 + 1 = 5 there, and 3 -
    // 1 = 2 stay behind.
    DragAndDrop(Bag(0), Bag(1));
    EXPECT_EQ(Bag(1)->Amount(), 5);
    EXPECT_EQ(Bag(0)->Amount(), 2);
    Put(Bag(2), potion, 1);
    DragAndDrop(Bag(0), Bag(2));  // two onto one: both move, the source empties
    EXPECT_EQ(Bag(2)->Amount(), 3);
    EXPECT_EQ(Bag(0)->Item(), nullptr);
    EXPECT_EQ(Bag(0)->Amount(), 0);
}

TEST_F(Manager, SwapTable) {
    struct Case {
        const char* what;
        // from, to: 'b' bag slot 0 / 1, 'w' the worn slot of the item's type, 'q' quick slot 0
        char from, to;
        // A null target stands for an empty slot.
        Item* dragged;
        Item* target;
        // When false, both slots must keep what they held.
        bool swaps;
        std::vector<std::string> notices;
        std::vector<std::string> sounds;
    };
    // Strength becomes 12, above the plate's 8, so the rows turn on item and slot types and not on
    // requirements.
    stats->AddAttributePoint(StatType::Physique, 10);
    // Dragging a worn piece onto a bag item amounts to putting that item on: the plate is accepted
    // and sounds "Equip", while a sword or a treasure is refused. A drop on a quick slot sounds
    // "QuickSlot" even when the item is refused.
    const Case cases[] = {
        {"worn armour to an empty bag slot", 'w', 'b', leather, nullptr, true, {"->Leather Armour"}, {"Unequip"}},
        {"worn armour onto wearable armour", 'w', 'b', leather, plate, true, {"Plate Armour>Leather Armour"}, {"Equip"}},
        {"worn armour onto another type", 'w', 'b', leather, sword, false, {}, {}},
        {"worn armour onto a treasure", 'w', 'b', leather, treasure, false, {}, {}},
        {"bag weapon onto the worn weapon", 'b', 'w', axe, sword, true, {"Battle Axe>Short Sword"}, {"Equip"}},
        {"bag weapon onto the armour slot", 'b', 'x', sword, nullptr, false, {}, {}},
        {"armour onto a quick slot", 'b', 'q', leather, nullptr, false, {}, {"QuickSlot"}},
        {"potion onto a quick slot", 'b', 'q', potion, nullptr, true, {}, {"QuickSlot"}},
        {"potion onto a quick slot's other potion", 'b', 'q', potion, bigPotion, true, {}, {"QuickSlot"}},
        {"quick slot's potion onto a treasure", 'q', 'b', potion, treasure, false, {}, {}},
        {"quick slot's potion onto a sword", 'q', 'b', potion, sword, false, {}, {}},
        {"quick slot's potion onto an empty bag slot", 'q', 'b', potion, nullptr, true, {}, {}},
        {"onto its own slot", 'b', 's', potion, nullptr, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one world, so the slots they use are emptied by hand. Statistics are not
        // reset, and this test does not compare them.
        for (int i = 0; i < 12; ++i) Put(Bag(i), nullptr, 0);
        for (int i = 0; i < 6; ++i) Put(Worn(i), nullptr, 0);
        Put(Quick(0), nullptr, 0);
        // Whatever is not armour goes to the weapon slot, which is enough for the armour and
        // weapons in the table.
        auto wornOf = [&](Item* item) {
            auto* piece = dynamic_cast<EquipmentItem*>(item);
            return piece && piece->equipmentType == EquipmentType::Armor ? Worn(kArmorSlot) : Worn(kWeaponSlot);
        };
        // Bag(0) is for the dragged item and Bag(1) for the target, null included. For 'w' with an
        // empty target, the other item decides which worn slot is meant.
        auto place = [&](char where, Item* item, Item* other) -> ItemSlot* {
            switch (where) {
                case 'b': return item == c.dragged ? Bag(0) : Bag(1);
                case 'w': return wornOf(item ? item : other);
                case 'x': return Worn(kArmorSlot);
                case 'q': return Quick(0);
                default: return nullptr;
            }
        };
        ItemSlot* from = place(c.from, c.dragged, c.target);
        // 's' is settled here, before place(), which would return null for it.
        ItemSlot* to = c.to == 's' ? from : place(c.to, c.target, c.dragged);
        Put(from, c.dragged, 1);
        // Skipped for a drop on its own slot, where the null target would wipe out the dragged
        // item.
        if (to != from) Put(to, c.target, c.target ? 1 : 0);
        // Cleared after the slots are filled, so that only the drag itself is compared.
        notices.clear();
        sounds.clear();
        DragAndDrop(from, to);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(sounds, c.sounds);
        if (to == from) {
            EXPECT_EQ(from->Item(), c.dragged);
            continue;
        }
        EXPECT_EQ(to->Item(), c.swaps ? c.dragged : c.target);
        EXPECT_EQ(from->Item(), c.swaps ? c.target : c.dragged);
        EXPECT_EQ(manager->DraggedSlot(), nullptr);
    }
}

TEST_F(Manager, ASwapMovesCountsAndFrames) {
    // Different items never stack, so the whole contents change places: 3 potions one way, 2
    // treasures the other.
    Put(Bag(0), potion, 3);
    Put(Bag(1), treasure, 2);
    DragAndDrop(Bag(0), Bag(1));
    EXPECT_EQ(Bag(1)->Item(), potion);
    EXPECT_EQ(Bag(1)->Amount(), 3);
    EXPECT_EQ(Bag(0)->Item(), treasure);
    EXPECT_EQ(Bag(0)->Amount(), 2);
    auto* frame = Bag(0)->gameObject().GetComponent<engine::ui::Image>();
    EXPECT_EQ(frame->color, engine::Color(0, 1, 0.08235294f, 1));  // the treasure's third tier
    EXPECT_EQ(inventory->Items().size(), 0u);  // drag and drop leaves the list alone
}

TEST_F(Manager, DraggingShowsTheIconAndHidesItAfterwards) {
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(manager->draggableItem);
    engine::GameObject& icon = manager->draggableItem->gameObject();
    EXPECT_FALSE(icon.activeSelf());
    // The icon sits under the pointer during a drag. If it took raycasts, it would be hit instead
    // of the slot beneath and the drop would not arrive there.
    EXPECT_FALSE(manager->draggableItem->raycastTarget);
    Put(Bag(0), sword, 1);
    Bag(0)->BeginDrag({700, 300});
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(manager->draggableItem->sprite, sword->sprite);
    Bag(0)->Drag({750, 320});
    EXPECT_FLOAT_EQ(icon.transform().position().x, 750);
    EXPECT_FLOAT_EQ(icon.transform().position().y, 320);
    EXPECT_EQ(manager->DraggedSlot(), Bag(0));
    Bag(0)->EndDrag();
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_EQ(manager->DraggedSlot(), nullptr);
}

TEST_F(Manager, AQuickSlotButtonUsesOneUnitAndFollowsEveryChange) {
    Put(Bag(0), potion, 2);
    DragAndDrop(Bag(0), Quick(1));
    ASSERT_EQ(Quick(1)->Amount(), 2);
    // Lowered from 20 so that the maximum of 20 health hides nothing: 5 + 5 = 10, then 15. A third
    // dose from the empty slot would show as 20.
    potion->healthBonus = 5;
    stats->CurrentHealth(5);
    Quick(1)->UseItem();
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), 10);
    EXPECT_EQ(Quick(1)->Amount(), 1);
    Quick(1)->UseItem();
    EXPECT_EQ(Quick(1)->Item(), nullptr);
    Quick(1)->UseItem();  // empty: nothing
    EXPECT_FLOAT_EQ(stats->CurrentHealth(), 15);
}

namespace {

// Adds what dropping into the world needs: a template for the dropped object and an ItemsAsset
// that points to it.
class WorldDrop : public Manager {
  protected:
    void SetUp() override {
        Manager::SetUp();
        const nlohmann::json worldItem = {
            {"name", "WorldItem"},
            {"components", {{{"type", "SpriteRenderer"}}, {{"type", "ItemScene"}}}}};
        engine::LoadError error;
        const engine::Template* t = engine::TemplateLibrary::Add("test/WorldItem", worldItem, error);
        ASSERT_NE(t, nullptr) << error.ToString();
        auto* asset = engine::GameObject::Create("ItemsAsset")->AddComponent<ItemsAsset>();
        asset->itemScene = t;
        // The drop positions follow from x = 3: one unit to the right is 4, one to the left is 2.
        stats->transform().SetPosition({3, 2, 0});
    }
    // Finds drops among the scene's root objects and skips those already being destroyed. The
    // results keep the order of the roots, so the tests read the second drop at index 1.
    std::vector<ItemScene*> Dropped() {
        std::vector<ItemScene*> out;
        for (const auto& go : hw->world().ActiveScene().roots()) {
            if (auto* scene = go->GetComponent<ItemScene>(); scene && !go->IsDestroying()) out.push_back(scene);
        }
        return out;
    }
};

}  // namespace

TEST_F(WorldDrop, AnItemGoesRightOfTheAdventurerOrLeftOfAWall) {
    Put(Bag(0), potion, 2);
    manager->DropFromInventory(Bag(0));
    ASSERT_EQ(Dropped().size(), 1u);
    EXPECT_EQ(Dropped()[0]->GetItem(), potion);
    EXPECT_FLOAT_EQ(Dropped()[0]->transform().position().x, 4);
    EXPECT_EQ(Bag(0)->Amount(), 1);

    // The wall is made after the first drop, which therefore found the right side free. At x = 4.2
    // it covers the spot at 4, so the next unit goes to 3 - 1 = 2 at the same height.
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(engine::Layers::NameToLayer("Wall"));
    wall->transform().SetPosition({4.2f, 2, 0});
    wall->AddComponent<engine::BoxCollider2D>();
    manager->DropFromInventory(Bag(0));
    ASSERT_EQ(Dropped().size(), 2u);
    EXPECT_FLOAT_EQ(Dropped()[1]->transform().position().x, 2);
    EXPECT_FLOAT_EQ(Dropped()[1]->transform().position().y, 2);
    // That was the last of the two units, so the slot gives up its item as well.
    EXPECT_EQ(Bag(0)->Item(), nullptr);
}

TEST_F(WorldDrop, AQuickSlotsUnitLeavesFromThatQuickSlot) {
    // The bag holds none of it: the unit must still come from the quick slot, not be made from nothing.
    Put(Quick(2), potion, 2);
    // One unit leaves per call, 2 - 1 = 1, and exactly one object appears for it.
    manager->DropFromInventory(Quick(2));
    EXPECT_EQ(Quick(2)->Amount(), 1);
    EXPECT_EQ(Dropped().size(), 1u);
    manager->DropFromInventory(Bag(5));  // empty: nothing
    EXPECT_EQ(Dropped().size(), 1u);
}

TEST_F(WorldDrop, AWornPieceComesOffAsItDrops) {
    Wear(leather);
    const float withArmour = Protection();
    int refreshes = 0;
    // Counts statistics refreshes. The check below asks for at least one, so the number per drop
    // is left open.
    stats->onChangeCallback.Add([&] { ++refreshes; });
    notices.clear();
    manager->DropFromInventory(Worn(kArmorSlot));
    EXPECT_EQ(notices, std::vector<std::string>{"->Leather Armour"});
    EXPECT_EQ(Worn(kArmorSlot)->Item(), nullptr);
    EXPECT_FLOAT_EQ(Protection(), withArmour - 3);
    EXPECT_GE(refreshes, 1);
    EXPECT_EQ(Dropped().size(), 1u);
}
