/*
 * Puts an adventurer into the CharacterManager at start, then watches it by comparing text. Start
 * picks the source, a stored record or one built from the fields, and hands it to LoadPlayerData.
 * LateUpdate waits until that load is over, fills a new adventurer's vitals, opens the tooltip
 * when its time comes, and then compares the Describe line with the previous one. Only a
 * difference leads to a log entry, a new label text and, when saving is on, a save.
 */
#include "sandbox/InventoryLab.h"

#include <cstdio>
#include <filesystem>

#include "core/PlayerData.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PersistentData.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentSlot.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/QuickSlot.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(InventoryLab);

namespace {

// Gives one entry per slot in slot order, with "-" for an empty slot or an empty reference so that
// positions stay readable: two of item 12 followed by an empty slot gives "12x2 -".
std::string Slots(const std::vector<engine::Ref<ItemSlot>>& slots) {
    std::string out;
    for (const auto& ref : slots) {
        const ItemSlot* slot = ref.Get();
        if (!out.empty()) out += ' ';
        out += slot && slot->Item() ? std::to_string(slot->Item()->ID) + "x" + std::to_string(slot->Amount()) : "-";
    }
    return out;
}

// Converts references to a derived slot type into ItemSlot references, so that Slots can print the
// quick bar and the worn pieces as well as the bag.
template <class Slot>
std::vector<engine::Ref<ItemSlot>> AsSlots(const std::vector<engine::Ref<Slot>>& slots) {
    return {slots.begin(), slots.end()};
}

// %g drops trailing zeros and keeps six significant digits: 5.0 becomes "5" and 2.50 becomes
// "2.5". A change too small to alter these digits does not count as a change in LateUpdate.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void InventoryLab::Start() {
    CharacterManager* manager = CharacterManager::Instance.Get();
    if (!manager) {
        engine::Log::Warning("InventoryLab: no character manager in the scene");
        return;
    }
    // The lab writes only into a folder given for it (--save-dir): never over a player's own adventurer.
    const bool ownFolder = std::filesystem::path(SaveManager::DataFolder()) == engine::PersistentData::Resolve("");
    // This has to be settled in Start, because LateUpdate consults saveChanges as soon as the
    // first description is made.
    if (saveChanges && ownFolder) {
        saveChanges = false;
        engine::Log::Info("InventoryLab: the save folder is the player's own; the lab saves nothing");
    }
    const auto stored = SaveManager::LoadPlayer();
    // A stored record wins over the fields. Returning here leaves _fillVitals false, so the
    // resumed adventurer keeps its stored vitals instead of being topped up.
    if (stored.record) {
        engine::Log::Info("InventoryLab: resuming the stored adventurer");
        manager->LoadPlayerData(*stored.record);
        return;
    }
    PlayerData record;
    record.gold = gold;
    record.statsData = attributes;
    // Rows are paired by index and a missing count means 1: IDs {3, 8} with counts {5} give five
    // of item 3 and one of item 8.
    for (size_t i = 0; i < bagIds.size(); ++i)
        record.inventoryData.push_back({bagIds[i], i < bagCounts.size() ? bagCounts[i] : 1});
    for (int id : wornIds) record.equipmentData.push_back(id);
    for (size_t i = 0; i < quickIds.size(); ++i)
        record.quickSlotsData.push_back({quickIds[i], i < quickCounts.size() ? quickCounts[i] : 1});
    record.level = 1;
    // Only a request: the filling waits in LateUpdate until loading has ended and the stats exist.
    _fillVitals = true;
    manager->LoadPlayerData(record);
}

void InventoryLab::LateUpdate() {
    CharacterManager* manager = CharacterManager::Instance.Get();
    // Nothing is described or saved during loading, so a half-filled adventurer never replaces the
    // stored one.
    if (!manager || manager->IsLoading()) return;
    if (_fillVitals && manager->Stats()) {
        // A new adventurer starts with health, mana and stamina full.
        _fillVitals = false;
        manager->Stats()->SetUpPlayerInfo();
    }
    // The countdown runs only once loading is over, so tooltipAt counts from then and not from the
    // scene's start. The flag is set before the index is checked, so a slot number beyond the bag
    // is tried once and then dropped.
    if (!_tooltipShown && tooltipSlot >= 0 && manager->Inventory()) {
        tooltipAt -= engine::Time::deltaTime;
        if (tooltipAt <= 0.0f) {
            _tooltipShown = true;
            const auto& slots = manager->Inventory()->ItemSlots();
            if (tooltipSlot < static_cast<int>(slots.size()) && slots[tooltipSlot]) slots[tooltipSlot]->Click();
        }
    }
    // The text doubles as the change detector, so only values printed by Describe can trigger a
    // save. The first description after loading differs from the initially empty _last and is
    // therefore logged at once.
    const std::string now = Describe();
    if (now == _last) return;
    _last = now;
    engine::Log::Info("InventoryLab: " + now);
    if (statsLabel) statsLabel->text = StatsLines();
    if (saveChanges) SaveManager::SavePlayer();
}

std::string InventoryLab::StatsLines() const {
    const CharacterManager* manager = CharacterManager::Instance.Get();
    PlayerStat* stats = manager ? manager->Stats() : nullptr;
    if (!stats) return {};
    return "Strength " + Number(stats->Strength.GetBaseValue()) + "   Agility " + Number(stats->Agility.GetBaseValue()) +
           "   Intelligence " + Number(stats->Intelligence.GetBaseValue()) + "\nDamage " +
           Number(stats->PhysicalDamage().Value()) + "   Protection " + Number(stats->PhysicalProtection().Value()) +
           "\nHealth " + Number(stats->CurrentHealth()) + " / " + Number(stats->Strength.MaxHealth.Value());
}

// Sections whose source is absent are left out, but the "| " divider is added regardless, so the
// result is never empty.
std::string InventoryLab::Describe() const {
    const CharacterManager* manager = CharacterManager::Instance.Get();
    const Inventory* bag = manager ? manager->Inventory() : nullptr;
    const Equipment* worn = manager ? manager->Equipment() : nullptr;
    PlayerStat* stats = manager ? manager->Stats() : nullptr;
    std::string out;
    if (bag) out += "bag [" + Slots(bag->ItemSlots()) + "] quick [" + Slots(AsSlots(bag->QuickSlots())) + "] ";
    if (worn) out += "worn [" + Slots(AsSlots(worn->EquipmentSlots())) + "] ";
    out += "| ";
    if (stats) {
        out += "STR " + Number(stats->Strength.GetBaseValue()) + "  AGI " + Number(stats->Agility.GetBaseValue()) +
               "  INT " + Number(stats->Intelligence.GetBaseValue()) + "  DMG " +
               Number(stats->PhysicalDamage().Value()) + "  ARM " + Number(stats->PhysicalProtection().Value()) +
               "  HP " + Number(stats->CurrentHealth()) + "/" + Number(stats->Strength.MaxHealth.Value());
    }
    if (bag) out += "  GOLD " + std::to_string(bag->Gold);
    return out;
}

void InventoryLab::Fields(engine::FieldVisitor& v) {
    v("bagIds", bagIds);
    v("bagCounts", bagCounts);
    v("wornIds", wornIds);
    v("quickIds", quickIds);
    v("quickCounts", quickCounts);
    v("attributes", attributes);
    v("gold", gold);
    v("tooltipSlot", tooltipSlot);
    v("tooltipAt", tooltipAt);
    v("statsLabel", statsLabel);
    v("saveChanges", saveChanges);
}
