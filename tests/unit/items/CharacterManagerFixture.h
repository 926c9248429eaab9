/*
 * Gives each test a fresh headless world whose slots, statistics and notifications it can drive
 * and read directly. SetUp makes the items first, then the catalogue and the adventurer, then
 * instantiates the screen, runs one frame, empties the bag and only then starts listening. Tests
 * fill slots with Put, act through the manager or DragAndDrop, and compare the slots with the
 * recorded notices and sounds. The raw pointers are borrowed: items belong to owned and game
 * objects to the world, so Restart replaces both and refills the pointers.
 */
#pragma once
// The shipped inventory screen (data/templates/interface) over a canvas, an adventurer tagged "Player",
// and a small catalogue of items made in code: what the inventory tests play with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"
#include "items/EquipmentSlot.h"
#include "items/HealthPotion.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemSoundLink.h"
#include "items/ItemSlot.h"
#include "items/ItemsDatabase.h"
#include "items/QuickSlot.h"
#include "stats/PlayerStat.h"
#include "stats/StatType.h"

namespace inventorytest {

// Keeps the names of the sounds asked for.
class SoundRecorder : public ItemSoundLink {
  public:
    void Play(const std::string& name) override { sounds->push_back(name); }
    // Borrowed, and read by Play without a check, so it is set before the recorder is registered.
    std::vector<std::string>* sounds = nullptr;
};

inline constexpr int kWeaponSlot = 5;
inline constexpr int kArmorSlot = 0;

class CharacterManagerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;  // the shipped starting kit
        hw = std::make_unique<engine::HeadlessWorld>(options);
        recorder.sounds = &sounds;
        ItemSoundLink::Register(&recorder);

        potion = Make<HealthPotion>(301, "Small Potion", Tier::First, 5);
        potion->healthBonus = 20;
        bigPotion = Make<HealthPotion>(302, "Big Potion", Tier::Second, 5);
        treasure = Make<Item>(401, "Golden Cup", Tier::Third, 3);
        sword = Wearable(501, "Short Sword", EquipmentType::Weapon);
        // The bonuses differ within a type (4 and 7 damage, 3 and 5 protection), so a statistic
        // shows which piece is worn.
        sword->physicalDamageBonus = 4;
        axe = Wearable(502, "Battle Axe", EquipmentType::Weapon);
        axe->physicalDamageBonus = 7;
        axe->vitalityBonus = 1;
        leather = Wearable(601, "Leather Armour", EquipmentType::Armor);
        leather->physicalProtectionBonus = 3;
        leather->vitalityBonus = 2;
        plate = Wearable(602, "Plate Armour", EquipmentType::Armor);
        plate->physicalProtectionBonus = 5;
        // The adventurer starts with strength 2, so this piece is refused until a test adds at
        // least 6.
        plate->requiredStrength = 8;
        ring = Wearable(701, "Iron Ring", EquipmentType::Ring);
        ring->agilityBonus = 1;
        ring->mindBonus = 2;

        catalogue = engine::GameObject::Create("Catalogue")->AddComponent<ItemsDatabase>();
        for (auto& item : owned) catalogue->allItems.push_back(item.get());
        catalogue->BuildTierLists();

        engine::GameObject* adventurer = engine::GameObject::Create("Adventurer(Clone)");
        adventurer->tag = "Player";
        stats = adventurer->AddComponent<PlayerStat>();
        // Strength, agility and intelligence 2: 20 health.
        stats->AddAttributePoint(StatType::Physique, 2);
        stats->AddAttributePoint(StatType::Reaction, 2);
        stats->AddAttributePoint(StatType::Mind, 2);
        // Comes after the points, so the vitals are filled to the maxima those points give.
        stats->SetUpPlayerInfo();

        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* screen =
            engine::Instantiate(engine::TemplateLibrary::Get("interface/InventoryScreen"), &canvas->transform());
        EXPECT_NE(screen, nullptr) << (engine::LoadErrors::Last() ? engine::LoadErrors::Last()->ToString() : "");
        manager = screen->GetComponent<CharacterManager>();
        inventory = manager->Inventory();
        equipment = manager->Equipment();
        // The starting contents are read after this first frame and before Clear, which would lose
        // them.
        Step();
        kit = inventory->Items();
        inventory->Clear();  // the tests start from an empty bag
        // Subscribing last keeps start-up changes out of notices.
        Listen();
    }
    // The registered pointer is to a member of this fixture, so it is taken back before the
    // fixture goes.
    void TearDown() override { ItemSoundLink::Unregister(&recorder); }

    /// A new world and a fresh adventurer: what a later session of the game starts from.
    void Restart() {
        // TearDown comes first because SetUp registers the recorder again. The old world goes
        // before the items its slots point at, and before SetUp builds the next one. Items are
        // remade with the same IDs, so a stored record still fits them, but pointers copied
        // earlier dangle and changes to an item's fields are lost.
        TearDown();
        hw.reset();
        owned.clear();
        sounds.clear();
        notices.clear();
        SetUp();
    }

    template <class T>
    T* Make(int id, const char* name, Tier tier, int stack) {
        auto item = std::make_unique<T>();
        item->ID = id;
        item->itemName = name;
        item->tier = tier;
        item->stackMaxSize = stack;
        // Taken before the move. It stays valid as owned grows, because the vector moves the
        // unique_ptrs and not the items.
        T* raw = item.get();
        owned.push_back(std::move(item));
        return raw;
    }
    EquipmentItem* Wearable(int id, const char* name, EquipmentType type) {
        EquipmentItem* item = Make<EquipmentItem>(id, name, Tier::First, 1);
        item->equipmentType = type;
        return item;
    }

    /// Records every equipment notification as "new>old" by item name ("-" for none).
    void Listen() {
        manager->onEquipmentChanged.Add([this](EquipmentItem* n, EquipmentItem* o) {
            notices.push_back(std::string(n ? n->itemName : "-") + ">" + (o ? o->itemName : "-"));
        });
    }

    void Step(int frames = 1) { hw->Step(frames); }

    // The shipped screen has bag slots 0 to 11, quick slots 0 to 3 and worn slots 0 to 5.
    ItemSlot* Bag(int i) const { return inventory->ItemSlots()[i].Get(); }
    QuickSlot* Quick(int i) const { return inventory->QuickSlots()[i].Get(); }
    EquipmentSlot* Worn(int i) const { return equipment->EquipmentSlots()[i].Get(); }

    /// The handlers in the order the event system calls them for a drag from one slot to another.
    void DragAndDrop(ItemSlot* from, ItemSlot* to) {
        // Dropped() is not told the source, so it must run while the drag is still on; EndDrag
        // clears the manager's DraggedSlot().
        from->BeginDrag(from->worldCenter());
        from->Drag(to->worldCenter());
        to->Dropped();
        from->EndDrag();
    }
    // Writes the slot directly, without AddItem, so inventory->Items() does not count it. A null
    // item with amount 0 empties the slot.
    void Put(ItemSlot* slot, Item* item, int amount) {
        slot->Set(item, amount);
        slot->SetTier(item);
    }
    float Damage() { return stats->PhysicalDamage().Value(); }
    float Protection() { return stats->PhysicalProtection().Value(); }

    // The items outlive the world whose slots point at them.
    std::vector<std::unique_ptr<Item>> owned;
    // Declared after owned, so it is destroyed first: members go in reverse order of declaration.
    std::unique_ptr<engine::HeadlessWorld> hw;
    std::vector<Item*> kit;  // what the shipped inventory started with
    std::vector<std::string> sounds;
    SoundRecorder recorder;
    std::vector<std::string> notices;
    HealthPotion* potion = nullptr;
    HealthPotion* bigPotion = nullptr;
    Item* treasure = nullptr;
    EquipmentItem* sword = nullptr;
    EquipmentItem* axe = nullptr;
    EquipmentItem* leather = nullptr;
    EquipmentItem* plate = nullptr;
    EquipmentItem* ring = nullptr;
    ItemsDatabase* catalogue = nullptr;
    PlayerStat* stats = nullptr;
    engine::GameObject* canvas = nullptr;
    CharacterManager* manager = nullptr;
    Inventory* inventory = nullptr;
    Equipment* equipment = nullptr;
};

}  // namespace inventorytest
