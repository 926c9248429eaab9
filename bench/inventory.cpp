// The inventory's costly moments on the shipped templates and items: applying a full stored adventurer,
// a drag that swaps the worn weapon through every listener, and opening and closing a tooltip.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"
#include "items/EquipmentSlot.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsDatabase.h"
#include "items/Tooltip.h"
#include "stats/PlayerStat.h"
#include "stats/StatType.h"

namespace {

// The boot objects (the catalogue), an adventurer, the inventory screen and its portrait.
class Lab {
  public:
    Lab() {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Screen::SetSize(1920, 1080);
        engine::HeadlessWorld::Options options;
        options.loadAssets = true;
        world = std::make_unique<engine::HeadlessWorld>(options);
        world->Boot();
        engine::GameObject* adventurer = engine::GameObject::Create("Adventurer(Clone)");
        adventurer->tag = "Player";
        stats = adventurer->AddComponent<PlayerStat>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        manager = engine::Instantiate(engine::TemplateLibrary::Get("interface/InventoryScreen"), &canvas->transform())
                      ->GetComponent<CharacterManager>();
        world->Step(2);
        manager->Inventory()->Clear();
    }
    Item* ItemByID(int id) const { return ItemsDatabase::Instance->GetItemByID(id); }
    ItemSlot* Bag(int i) const { return manager->Inventory()->ItemSlots()[i].Get(); }
    ItemSlot* Weapon() const { return manager->Equipment()->EquipmentSlots()[Equipment::WEAPON_SLOT].Get(); }

    std::unique_ptr<engine::HeadlessWorld> world;
    PlayerStat* stats = nullptr;
    CharacterManager* manager = nullptr;
};

// Twelve bag rows (stacks among them), every equipment slot worn, four quick slots.
PlayerData FullRecord() {
    PlayerData r;
    r.currentHP = 40;
    r.currentMP = 20;
    r.currentSP = 25;
    r.level = 9;
    r.xp = 310;
    r.statPoints = 2;
    r.gold = 1840;
    r.avatarName = "Hilda";
    r.abilityPoints = 1;
    r.statsData = {14, 11, 9};
    r.inventoryData = {{154, 5}, {157, 3}, {108, 1}, {171, 1}, {173, 4}, {105, 1},
                       {130, 1}, {139, 1}, {117, 1}, {148, 1}, {172, 2}, {100, 1}};
    r.equipmentData = {129, 138, 146, 149, 151, 101};
    r.quickSlotsData = {{155, 3}, {159, 2}, {157, 1}, {154, 4}};
    r.traitsData = {0, 0, 0};
    r.quickSlotAbilities = {0, 0, 0};
    return r;
}

void BM_LoadPlayerData(benchmark::State& state) {
    Lab lab;
    const PlayerData record = FullRecord();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh adventurer each time: nothing worn, nothing carried, no attribute points.
        Equipment& worn = *lab.manager->Equipment();
        for (const auto& slot : worn.EquipmentSlots()) {
            if (auto* piece = dynamic_cast<EquipmentItem*>(slot->Item())) {
                worn.RemoveItem(piece);
                lab.manager->onEquipmentChanged(nullptr, piece);
            }
        }
        lab.manager->Inventory()->Clear();
        lab.stats->Strength.ClearAttribute();
        lab.stats->Agility.ClearAttribute();
        lab.stats->Intelligence.ClearAttribute();
        state.ResumeTiming();
        lab.manager->ApplyPlayerData(record);
    }
}
BENCHMARK(BM_LoadPlayerData)->Unit(benchmark::kMicrosecond);

void BM_DragSwapsTheWeapon(benchmark::State& state) {
    Lab lab;
    lab.stats->AddAttributePoint(StatType::Physique, 20);
    Item* sword = lab.ItemByID(101);
    Item* axe = lab.ItemByID(108);
    lab.Bag(0)->Set(axe, 1);
    EquipmentItem* previous = nullptr;
    lab.manager->Equipment()->AddItem(dynamic_cast<EquipmentItem*>(sword), previous);
    lab.manager->onEquipmentChanged(dynamic_cast<EquipmentItem*>(sword), nullptr);
    ItemSlot* from = lab.Bag(0);
    ItemSlot* to = lab.Weapon();
    for (auto _ : state) {
        // Bag onto the weapon slot: the notification, the statistics, the portrait, the icon.
        from->BeginDrag(from->worldCenter());
        from->Drag(to->worldCenter());
        to->Dropped();
        from->EndDrag();
        benchmark::DoNotOptimize(lab.stats->PhysicalDamage().Value());
    }
}
BENCHMARK(BM_DragSwapsTheWeapon)->Unit(benchmark::kMicrosecond);

void BM_TooltipOpenAndClose(benchmark::State& state) {
    Lab lab;
    lab.Bag(3)->Set(lab.ItemByID(108), 1);  // a weapon: requirements, the equip label
    for (auto _ : state) {
        lab.manager->AddTooltip(lab.Bag(3));
        lab.manager->OpenedTooltips().front()->CloseSelf();
        // The closed tooltip goes at the end of the frame.
        state.PauseTiming();
        lab.world->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TooltipOpenAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
