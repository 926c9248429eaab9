/*
 * Joins the adventurer's statistics, bag and worn equipment: slot events from both panels arrive
 * here and become tooltips, stacks, swaps and equips. Changes of worn pieces go out through
 * onEquipmentChanged, and the listener added in Start turns them into bonuses, so code that moves
 * a worn piece must also raise that event. The class is also the source a save reads.
 * LoadPlayerData writes a stored record back after a short wait, and _loading hides the adventurer
 * from saves until then.
 */
#include "items/CharacterManager.h"

#include <algorithm>
#include <cmath>

#include "core/SaveManager.h"
#include "engine/assets/AssetField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"
#include "items/EquipmentSlot.h"
#include "items/Inventory.h"
#include "items/InventoryLink.h"
#include "items/Item.h"
#include "items/ItemLinks.h"
#include "items/ItemScene.h"
#include "items/ItemSlot.h"
#include "items/ItemsDatabase.h"
#include "items/QuickSlot.h"
#include "items/Tooltip.h"
#include "items/UsableItem.h"
#include "stats/PlayerStat.h"
#include "stats/StatType.h"

REGISTER_COMPONENT(CharacterManager);

engine::Ref<CharacterManager> CharacterManager::Instance;

using engine::Log;

namespace {

constexpr float kLoadWait = 0.1f;
constexpr float kTooltipRise = 95.0f;
constexpr float kDropProbeRadius = 0.25f;

// Gives null both for a null item and for an item that is not equipment, so callers need a single
// check.
EquipmentItem* AsEquipment(Item* item) {
    return dynamic_cast<EquipmentItem*>(item);
}

Item* FindItem(int32_t id) {
    return ItemsDatabase::Instance ? ItemsDatabase::Instance->GetItemByID(id) : nullptr;
}

// A stored number the live state cannot take (not finite, or below 0) reads `fallback`, with a warning
// naming the member.
float Checked(float value, float fallback, const std::string& member) {
    // The finite test is needed for infinity, which would pass the comparison with 0; NaN fails
    // both tests.
    if (std::isfinite(value) && value >= 0.0f) return value;
    Log::Warning("Player record: " + member + " is not a number of 0 or more; it is not used");
    return fallback;
}
int32_t Checked(int32_t value, const std::string& member) {
    if (value >= 0) return value;
    Log::Warning("Player record: " + member + " is negative; using 0");
    return 0;
}

// ID 0 reads as an empty place and passes without a warning; an unknown ID is reported. Both
// return null, so callers skip them alike.
Item* KnownItem(int32_t id, const std::string& member) {
    if (id == 0) return nullptr;
    Item* item = FindItem(id);
    if (!item) Log::Warning("Player record: " + member + " names no item (ID " + std::to_string(id) + "); skipped");
    return item;
}

// An empty slot still gives an entry, nullopt, so an entry's position in the list stays the index
// of its slot.
PlayerRecordSource::SlotItem Row(const ItemSlot* slot) {
    if (!slot || !slot->Item()) return std::nullopt;
    return std::array<int32_t, 2>{slot->Item()->ID, slot->Amount()};
}

}  // namespace

PlayerStat* CharacterManager::Stats() const {
    return _stats.Get();
}
Inventory* CharacterManager::Inventory() const {
    return inventory.Get();
}
Equipment* CharacterManager::Equipment() const {
    return equipment.Get();
}
ItemSlot* CharacterManager::DraggedSlot() const {
    return _draggedSlot.Get();
}
void CharacterManager::SetSkin(engine::Component* skin) {
    Skin = skin;
}

// The bag follows the same statistics object, so a replacement has to be passed on here. Start
// does the same for the statistics known by then.
void CharacterManager::SetStats(PlayerStat* stats) {
    _stats = stats;
    if (inventory) inventory->FollowStats(stats);
}

void CharacterManager::Equip(ItemSlot* slot) {
    Log::Info("Equip !");
    if (!slot || !inventory || !equipment) return;
    EquipmentItem* item = AsEquipment(slot->Item());
    if (!item) return;
    // The order matters: requirements are tested first, and the short circuit then keeps
    // RemoveItem from running, so a refused piece stays in the bag.
    if (!CheckRequirenments(*item) || !inventory->RemoveItem(item)) return;
    EquipmentItem* previous = nullptr;
    // The piece has already left the bag at this point, so a refusal by the equipment must put it
    // back or it would be lost. On success, previous receives the piece it displaced, if there was
    // one.
    if (!equipment->AddItem(item, previous)) {
        inventory->AddItem(item);
        return;
    }
    if (previous) inventory->AddItem(previous);
    RaiseEquipmentChanged(item, previous);
    PlaySound("Equip");
}

bool CharacterManager::Unequip(ItemSlot* slot) {
    if (!slot || !inventory || !equipment) return false;
    EquipmentItem* item = AsEquipment(slot->Item());
    if (!item) return false;
    // Both conditions are tested before anything moves. With a full bag, or a piece that no
    // equipment slot holds, the caller gets false and the piece stays worn.
    if (inventory->IsFull() || !equipment->FindSlot(item)) return false;
    equipment->RemoveItem(item);
    inventory->AddItem(item);
    PlaySound("Unequip");
    RaiseEquipmentChanged(nullptr, item);
    slot->Set(nullptr, 0);
    slot->SetTier(nullptr);
    return true;
}

void CharacterManager::UpdateStatsOnEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem) {
    PlayerStat* stats = _stats.Get();
    if (!stats) return;
    // One asset in and out (a second copy over the worn one): equipping then unequipping would strip
    // the modifiers it still gives.
    if (newItem == oldItem) return;
    // Either argument may be null: putting a piece into an empty slot only equips, and taking one
    // off only unequips.
    if (newItem) newItem->Equip(*stats);
    if (oldItem) oldItem->Unequip(*stats);
    StatsChanged();
}

void CharacterManager::DropFromInventory(ItemSlot* slot) {
    if (!slot || !slot->Item() || !_stats) return;
    // Kept in a local because the slot may be empty by the time the item is spawned below.
    Item* item = slot->Item();
    bool taken = false;
    if (equipment && equipment->IsEquipmentSlot(*slot)) {
        // The event carries the removal to the statistics, so the piece's bonuses come off.
        // Emptying the slot alone would leave them in place.
        RaiseEquipmentChanged(nullptr, AsEquipment(item));
        slot->Set(nullptr, 0);
        slot->SetTier(nullptr);
        StatsChanged();
        taken = true;
    } else if (inventory) {
        // From the very slot the tooltip belongs to (a quick slot too), one unit.
        taken = inventory->TakeOne(*slot);
    }
    if (!taken) return;
    const engine::Vec3 at = _stats->transform().position();
    // Looks for a wall one unit to the right and drops to the left if there is one. With the
    // adventurer at x = 5 the probe is centred on 6, and the item appears at 6, or at 4 when the
    // probe hits.
    const bool wallOnRight = engine::Physics2D::OverlapCircle(engine::Vec2{at.x + 1.0f, at.y}, kDropProbeRadius,
                                                              engine::Layers::GetMask({"Wall"})) != nullptr;
    ItemScene::SpawnItemScene(engine::Vec3{at.x + (wallOnRight ? -1.0f : 1.0f), at.y, 0.0f}, item);
}

void CharacterManager::AddTooltip(ItemSlot* slot) {
    if (!slot || !slot->Item() || slot->TooltipIsOpened() || !tooltipTemplate) return;
    engine::GameObject* made = engine::Instantiate(tooltipTemplate, &transform());
    if (!made) return;
    Tooltip* tooltip = made->GetComponent<Tooltip>();
    if (!tooltip) {
        // A copy without a Tooltip component could not be listed in _openedTooltips, so
        // RemoveTooltip would have no way to close it.
        engine::DestroyImmediate(made);
        return;
    }
    // At the slot's x, and at half the interface's height plus 95 (canvas units) up; kept on the screen
    // for a slot near its edge.
    const engine::Vec3 slotAt = slot->transform().position();
    float x = slotAt.x;
    float y = slotAt.y;
    if (auto* own = rect.Get()) {
        engine::Vec2 corners[4];
        own->GetWorldCorners(corners);
        const float height = own->rect().height;
        // World units per canvas unit, with 1 as the fallback for a zero height, which cannot be
        // divided by. A rect 600 high whose corners lie 900 apart gives 1.5, so y ends up (300 +
        // 95) * 1.5 = 592.5 above the bottom corner.
        const float scale = height > 0.0f ? (corners[1].y - corners[0].y) / height : 1.0f;
        y = corners[0].y + (height * 0.5f + kTooltipRise) * scale;
        if (auto* card = made->GetComponent<engine::ui::RectTransform>()) {
            const float half = card->rect().width * 0.5f * scale;
            // The width test comes first because std::clamp requires the lower bound not to exceed
            // the upper, which a card wider than the interface would break. For a card 200 wide at
            // scale 1.5, half is 150, so between edges 0 and 1200 x stays within 150 and 1050.
            if (corners[2].x - corners[0].x > 2.0f * half) x = std::clamp(x, corners[0].x + half, corners[2].x - half);
        }
    }
    made->transform().SetPosition(engine::Vec3{x, y, 0.0f});
    tooltip->Init(*slot);
    _openedTooltips.emplace_back(tooltip);
}

// With a tooltip given, this only takes it off the list, along with references that have died, and
// does not close it. With null it closes every listed tooltip that is still alive.
void CharacterManager::RemoveTooltip(Tooltip* tooltip) {
    if (tooltip) {
        std::erase_if(_openedTooltips, [&](const engine::Ref<Tooltip>& t) { return !t || t.Get() == tooltip; });
        return;
    }
    // Each tooltip is taken off the list before it closes, so one that is gone or never started cannot
    // keep the loop going.
    std::vector<engine::Ref<Tooltip>> open;
    open.swap(_openedTooltips);
    for (auto& ref : open) {
        if (Tooltip* t = ref.Get(); t && !t->IsDestroying()) t->CloseSelf();
    }
    _openedTooltips.clear();
}

// Without statistics the answer is false, so Equip refuses every piece until they are known.
bool CharacterManager::CheckRequirenments(const EquipmentItem& item) const {
    return _stats && item.CheckRequirenments(*_stats);
}

std::vector<Tooltip*> CharacterManager::OpenedTooltips() const {
    std::vector<Tooltip*> out;
    for (const auto& ref : _openedTooltips) {
        if (Tooltip* t = ref.Get(); t && !t->IsDestroying()) out.push_back(t);
    }
    return out;
}

// Sets _draggedSlot, which Drop and QuickDrop read until EndDrag clears it. The item stays in its
// slot for the whole drag and moves only when a drop is accepted. An empty slot starts nothing.
void CharacterManager::BeginDrag(ItemSlot* slot) {
    if (!slot || !slot->Item()) return;
    _draggedSlot = slot;
    if (auto* icon = draggableItem.Get()) {
        icon->SetSprite(slot->Item()->sprite);
        // Moved before it is activated, so the icon does not show up where the previous drag left
        // it.
        MoveDragIcon(*slot);
        icon->gameObject().SetActive(true);
    }
    SetHighlights(slot->Item());
}

void CharacterManager::Drag(ItemSlot* slot) {
    if (!slot) return;
    if (auto* icon = draggableItem.Get(); icon && icon->gameObject().activeSelf()) MoveDragIcon(*slot);
}

void CharacterManager::EndDrag(ItemSlot*) {
    _draggedSlot = nullptr;
    if (auto* icon = draggableItem.Get()) icon->gameObject().SetActive(false);
    SetHighlights(nullptr);
}

void CharacterManager::Drop(ItemSlot* target) {
    ItemSlot* dragged = _draggedSlot.Get();
    // A drop onto the slot the drag began on changes nothing.
    if (!target || !dragged || target == dragged || !dragged->Item()) return;
    Item* moving = dragged->Item();
    // Stacking is tried first. Otherwise the items trade places, and both slots must accept what
    // they would get; for an empty target the dragged slot is asked about null. If neither
    // applies, both slots stay as they are.
    if (target->CanAddStack(moving, 1)) {
        Stack(*target, *dragged);
    } else if (target->CanReceiveItem(moving) && dragged->CanReceiveItem(target->Item())) {
        Swap(*target, *dragged);
    }
}

void CharacterManager::QuickDrop(QuickSlot* quickSlot) {
    ItemSlot* dragged = _draggedSlot.Get();
    // The cast also gives null for an empty slot, so a drag whose item has gone is refused here as
    // well.
    if (!quickSlot || !dragged || !dynamic_cast<UsableItem*>(dragged->Item())) return;
    // Both quick slots' buttons follow their slots' changes.
    Drop(quickSlot);
}

void CharacterManager::Stack(ItemSlot& target, ItemSlot& dragged) {
    // Limited by the room in the target and by what is dragged. With a maximum of 10, a target of
    // 7 and 5 dragged, min(3, 5) = 3 units move, leaving 10 and 2.
    const int moved = std::min(target.Item()->stackMaxSize - target.Amount(), dragged.Amount());
    if (moved <= 0) return;
    target.Amount(target.Amount() + moved);
    dragged.Amount(dragged.Amount() - moved);
    // Giving away the last unit can empty the slot, and its tier mark then has to go too.
    if (!dragged.Item()) dragged.SetTier(nullptr);
}

void CharacterManager::Swap(ItemSlot& target, ItemSlot& dragged) {
    // Both items and both counts are read before either slot is written, because the first Set
    // overwrites what the second one needs.
    Item* a = dragged.Item();
    Item* b = target.Item();
    const int countA = dragged.Amount();
    const int countB = target.Amount();
    // The event goes out before the slots are rewritten, so a listener has to work from its
    // arguments and not from the slots' contents.
    if (equipment && equipment->IsEquipmentSlot(target)) {
        RaiseEquipmentChanged(AsEquipment(a), AsEquipment(b));
        PlaySound("Equip");
        StatsChanged();
    }
    // The same exchange seen from the slot the drag began on: it loses a and gets b. When the
    // target was empty b is null, which makes this an unequip, with the matching sound.
    if (equipment && equipment->IsEquipmentSlot(dragged)) {
        RaiseEquipmentChanged(AsEquipment(b), AsEquipment(a));
        PlaySound(b ? "Equip" : "Unequip");
        StatsChanged();
    }
    dragged.Set(b, countB);
    target.Set(a, countA);
    dragged.SetTier(b);
    target.SetTier(a);
}

void CharacterManager::RaiseEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem) {
    // Nothing changes when the same piece goes in and out.
    if (newItem == oldItem) return;
    onEquipmentChanged(newItem, oldItem);
}

void CharacterManager::StatsChanged() {
    if (_stats) _stats->onChangeCallback();
}

// Marks the equipment slots that would take the dragged item and unmarks the rest. Null unmarks
// them all, which is how EndDrag clears the panel.
void CharacterManager::SetHighlights(const Item* dragged) {
    if (!equipment) return;
    for (const auto& ref : equipment->EquipmentSlots()) {
        EquipmentSlot* slot = ref.Get();
        if (!slot) continue;
        if (dragged && slot->CanReceiveItem(dragged)) {
            slot->HighLight();
        } else {
            slot->EndHighLight();
        }
    }
}

void CharacterManager::MoveDragIcon(const ItemSlot& slot) {
    if (auto* icon = draggableItem.Get()) {
        const engine::Vec2 at = slot.PointerPosition();
        icon->transform().SetPosition(engine::Vec3{at.x, at.y, 0.0f});
    }
}

// MoveItem picks up the focused slot's item and sets it down on the slot focused at the next press,
// through the slots' own drag and drop handlers, so keys and gamepads do what the mouse does.
void CharacterManager::MoveItemByFocus() {
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    ItemSlot* focused = selected ? selected->GetComponent<ItemSlot>() : nullptr;
    ItemSlot* source = _focusDrag.Get();
    if (source && focused && focused != source && engine::InputActions::WasPressed("MoveItem")) {
        _focusDrag = nullptr;
        // The drop has to come before EndDrag, because Drop needs _draggedSlot and EndDrag clears
        // it. Returning afterwards keeps the same press from picking up an item again.
        focused->Dropped();
        source->EndDrag();
        return;
    }
    // A MoveItem press gets this far when the focus is on the source itself or on no slot at all.
    // The drag then ends without a drop, as it does on Cancel or when the source is no longer
    // active.
    if (source && (engine::InputActions::WasPressed("MoveItem") || engine::InputActions::WasPressed("Cancel") ||
                   !source->isActiveAndEnabled())) {
        _focusDrag = nullptr;
        source->EndDrag();
        return;
    }
    if (source) {
        if (focused) source->Drag(focused->worldCenter());
        return;
    }
    // The _draggedSlot test keeps a key press from starting a second drag while one begun with the
    // pointer is still running.
    if (focused && focused->Item() && !_draggedSlot && engine::InputActions::WasPressed("MoveItem")) {
        _focusDrag = focused;
        focused->BeginDrag(focused->worldCenter());
    }
}

void CharacterManager::LoadPlayerData(const PlayerData& record) {
    TakeStatsFromPlayer();
    // Set before the coroutine starts, so a save during the wait finds no source. ApplyPlayerData
    // clears it.
    _loading = true;
    StartCoroutine(LoadAfterWait(record));
}

// Takes the record by value because the coroutine goes on after LoadPlayerData has returned, when
// a reference to the caller's record might no longer be valid.
engine::Coroutine CharacterManager::LoadAfterWait(PlayerData record) {
    co_await engine::WaitForSeconds(kLoadWait);
    ApplyPlayerData(record);
}

void CharacterManager::ApplyPlayerData(const PlayerData& record) {
    PlayerStat* stats = _stats.Get();
    _loading = false;
    if (!stats || !inventory || !equipment) {
        Log::Warning("Player record not applied: no adventurer statistics, inventory or equipment");
        return;
    }
    // Start from empty panels: what the fresh adventurer carried is not kept.
    for (const auto& ref : equipment->EquipmentSlots()) {
        EquipmentSlot* slot = ref.Get();
        EquipmentItem* worn = slot ? AsEquipment(slot->Item()) : nullptr;
        if (!worn) continue;
        equipment->RemoveItem(worn);
        // Raised for each piece so that its bonuses leave the statistics before the stored
        // attributes are added.
        RaiseEquipmentChanged(nullptr, worn);
    }
    inventory->Clear();

    // The pieces to wear: the first of each type; a second one for a taken slot goes to the bag.
    std::vector<EquipmentItem*> toWear;
    std::vector<Item*> toCarry;
    for (size_t i = 0; i < record.equipmentData.size(); ++i) {
        Item* item = KnownItem(record.equipmentData[i], "equipmentData[" + std::to_string(i) + "]");
        if (!item) continue;
        EquipmentItem* piece = AsEquipment(item);
        const bool taken = piece && std::any_of(toWear.begin(), toWear.end(), [&](const EquipmentItem* w) {
                               return w->equipmentType == piece->equipmentType;
                           });
        if (piece && !taken) {
            toWear.push_back(piece);
        } else {
            // Takes second pieces of a type already chosen as well as items that are not equipment
            // at all.
            toCarry.push_back(item);
        }
    }

    // 1. Attributes. The stored values include what the worn pieces gave, and those are worn again
    // below, so their bonuses come off first (else every resume would raise the attributes).
    float stored[3] = {0, 0, 0};
    static constexpr const char* kAttributes[3] = {"statsData[0]", "statsData[1]", "statsData[2]"};
    // A short list leaves the remaining attributes at 0, and values past the third are ignored.
    for (size_t i = 0; i < 3 && i < record.statsData.size(); ++i) stored[i] = Checked(record.statsData[i], 0.0f, kAttributes[i]);
    if (record.statsData.size() != 3)
        Log::Warning("Player record: statsData holds " + std::to_string(record.statsData.size()) +
                     " values instead of 3; using those there are");
    // For example, a stored vitality of 12 with worn pieces giving 2 and 1 goes in as 9, and the
    // missing 3 return when step 7 raises the event for those pieces.
    for (const EquipmentItem* piece : toWear) {
        stored[0] -= static_cast<float>(piece->vitalityBonus);
        stored[1] -= static_cast<float>(piece->agilityBonus);
        stored[2] -= static_cast<float>(piece->mindBonus);
    }
    stats->AddAttributePoint(StatType::Physique, stored[0]);
    stats->AddAttributePoint(StatType::Reaction, stored[1]);
    stats->AddAttributePoint(StatType::Mind, stored[2]);

    // 2. Name, vitals, level and points, gold.
    stats->SetName(record.avatarName);
    // A vital that is no number of 0 or more is full, once the worn pieces are on.
    const bool badHealth = !(std::isfinite(record.currentHP) && record.currentHP >= 0.0f);
    const bool badMana = !(std::isfinite(record.currentMP) && record.currentMP >= 0.0f);
    const bool badStamina = !(std::isfinite(record.currentSP) && record.currentSP >= 0.0f);
    stats->CurrentHealth(Checked(record.currentHP, 0.0f, "currentHP"));
    stats->CurrentMana(Checked(record.currentMP, 0.0f, "currentMP"));
    stats->CurrentStamina(Checked(record.currentSP, 0.0f, "currentSP"));
    stats->Level(Checked(record.level, "level"));
    stats->XP(Checked(record.xp, "xp"));
    stats->StatPoints(Checked(record.statPoints, "statPoints"));
    stats->SkillPoints(Checked(record.abilityPoints, "abilityPoints"));
    inventory->Gold = Checked(record.gold, "gold");
    inventory->UpdateGold();

    // 3.-5. Contracts, traits, skin.
    LoadContracts(record.contractsData);
    LoadTraits(record.traitsData);
    LoadSkin(Checked(record.avatarSkinID, "avatarSkinID"));

    // 6. The bag. Each row goes back into its own slot, so the layout survives a resume; what does not
    // fit there (a stack larger than the item allows, rows past the slots) is added as AddItem does,
    // stopping at the first refusal.
    std::vector<int32_t> leftOver(record.inventoryData.size(), 0);
    std::vector<Item*> rowItems(record.inventoryData.size(), nullptr);
    for (size_t i = 0; i < record.inventoryData.size(); ++i) {
        const auto& row = record.inventoryData[i];
        rowItems[i] = KnownItem(row[0], "inventoryData[" + std::to_string(i) + "]");
        if (!rowItems[i] || row[1] <= 0) continue;
        // LoadIntoSlot's result is taken as the number of units placed: a row of 12 in a slot that
        // takes 10 leaves 2 for the loop below.
        leftOver[i] = row[1] - inventory->LoadIntoSlot(i, rowItems[i]->GetCopy(), row[1], false);
    }
    // Runs only after every row has had its own slot, so loose units cannot occupy a slot that a
    // later row belongs in.
    for (size_t i = 0; i < leftOver.size(); ++i) {
        for (int32_t n = 0; n < leftOver[i]; ++n) {
            // A refusal ends this row only; the next row may hold an item that still fits, so it
            // is tried too.
            if (!inventory->AddItem(rowItems[i]->GetCopy())) break;
        }
    }
    for (Item* item : toCarry) {
        if (!inventory->AddItem(item->GetCopy()))
            Log::Warning("Player record: no room left for " + item->itemName + "; it is not carried");
    }

    // 7. The worn pieces, without requirements or the bag.
    for (EquipmentItem* piece : toWear) {
        EquipmentItem* previous = nullptr;
        if (equipment->AddItem(piece, previous)) {
            // The old piece is null because the slots were emptied above and toWear holds at most
            // one piece of each type.
            RaiseEquipmentChanged(piece, nullptr);
        } else {
            Log::Warning("Player record: no equipment slot takes " + piece->itemName + "; it goes to the bag");
            inventory->AddItem(piece);
        }
    }

    // The maximums include the bonuses of worn pieces only from here on. Filling up earlier would
    // use the lower maximum, so the vital was set to 0 in step 2 and is corrected now.
    if (badHealth) stats->CurrentHealth(stats->Strength.MaxHealth.Value());
    if (badMana) stats->CurrentMana(stats->Intelligence.MaxMana.Value());
    if (badStamina) stats->CurrentStamina(stats->Agility.MaxStamina.Value());

    // 8. Quick slots, each row into its own slot as well. They take consumables only; anything else goes
    // to the bag.
    std::vector<int32_t> quickLeft(record.quickSlotsData.size(), 0);
    std::vector<Item*> quickItems(record.quickSlotsData.size(), nullptr);
    for (size_t i = 0; i < record.quickSlotsData.size(); ++i) {
        const auto& row = record.quickSlotsData[i];
        quickItems[i] = KnownItem(row[0], "quickSlotsData[" + std::to_string(i) + "]");
        if (!quickItems[i] || row[1] <= 0) continue;
        const bool usable = dynamic_cast<UsableItem*>(quickItems[i]) != nullptr;
        // An item that is not usable counts as placed 0 times, so its whole amount is left over
        // and goes to the bag in the next loop.
        quickLeft[i] = row[1] - (usable ? inventory->LoadIntoSlot(i, quickItems[i]->GetCopy(), row[1], true) : 0);
    }
    for (size_t i = 0; i < quickLeft.size(); ++i) {
        const bool usable = dynamic_cast<UsableItem*>(quickItems[i]) != nullptr;
        // A row with an unknown item has 0 left over, so the loop body does not run and the null
        // entry is not dereferenced.
        for (int32_t n = 0; n < quickLeft[i]; ++n) {
            Item* unit = quickItems[i]->GetCopy();
            if (!(usable ? inventory->AddQuickSlotItemOnLoad(unit) : inventory->AddItem(unit))) break;
        }
    }

    // 9. Abilities.
    LoadAbilities(record.abillities, record.quickSlotAbilities);
    // Comes last so that listeners are told once the whole record is in place.
    StatsChanged();
}

void CharacterManager::PlaySound(std::string_view name) {
    ItemLinks::PlaySound(std::string(name));
}

void CharacterManager::Awake() {
    // A second manager stops here, leaving the save source and the inventory link with the first.
    if (Instance) return;
    Instance = this;
    // The save reaches the live adventurer through here; while a stored one is being applied there is
    // none, so a save then cannot write a blank adventurer over the record.
    SaveManager::SetPlayerSource([]() -> const PlayerRecordSource* {
        // Instance is looked up at each call instead of being captured, so the function follows
        // the current manager and gives null once OnDestroy has cleared it.
        CharacterManager* live = Instance.Get();
        return live && !live->_loading && live->_stats ? live : nullptr;
    });
    // Items reach the adventurer's bag through this manager's inventory.
    if (inventory) InventoryLink::Register(inventory.Get());
}

void CharacterManager::Start() {
    if (!rect) rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!_stats) TakeStatsFromPlayer();
    // Guards against wiring twice: with a doubled listener each worn piece would apply its bonuses
    // two times.
    if (_wired) return;
    _wired = true;
    // Until this listener exists, RaiseEquipmentChanged does not reach the statistics.
    Listen(onEquipmentChanged, [this](EquipmentItem* n, EquipmentItem* o) { UpdateStatsOnEquipmentChanged(n, o); });
    if (auto* bag = inventory.Get()) {
        Listen(bag->OnClickEvent, [this](ItemSlot* s) { AddTooltip(s); });
        Listen(bag->OnBeginDragEvent, [this](ItemSlot* s) { BeginDrag(s); });
        Listen(bag->OnDragEvent, [this](ItemSlot* s) { Drag(s); });
        Listen(bag->OnEndDragEvent, [this](ItemSlot* s) { EndDrag(s); });
        Listen(bag->OnDropEvent, [this](ItemSlot* s) { Drop(s); });
        Listen(bag->OnQuickDropEvent, [this](QuickSlot* s) { QuickDrop(s); });
        bag->FollowStats(_stats.Get());
    }
    // The worn panel shares the bag's handlers, so a drag can start in one panel and end in the
    // other. Swap tells the two apart with IsEquipmentSlot.
    if (auto* worn = equipment.Get()) {
        Listen(worn->OnClickEvent, [this](ItemSlot* s) { AddTooltip(s); });
        Listen(worn->OnBeginDragEvent, [this](ItemSlot* s) { BeginDrag(s); });
        Listen(worn->OnDragEvent, [this](ItemSlot* s) { Drag(s); });
        Listen(worn->OnEndDragEvent, [this](ItemSlot* s) { EndDrag(s); });
        Listen(worn->OnDropEvent, [this](ItemSlot* s) { Drop(s); });
    }
    if (auto* icon = draggableItem.Get()) icon->gameObject().SetActive(false);
}

void CharacterManager::Update() {
    MoveItemByFocus();
}

void CharacterManager::OnDestroy() {
    // The comparison keeps a duplicate that Awake turned away from clearing the reference to the
    // live manager.
    if (Instance.Get() == this) Instance = nullptr;
    if (inventory) InventoryLink::Unregister(inventory.Get());
}

void CharacterManager::Fields(engine::FieldVisitor& v) {
    v("_stats", _stats);
    v("inventory", inventory);
    v("equipment", equipment);
    v("draggableItem", draggableItem);
    // The key differs from the member's name; data stored under "tooltip" is matched by this text,
    // so renaming the member must not change it.
    v("tooltip", tooltipTemplate);
}

// PlayerRecordSource: the live values a save writes.
std::string CharacterManager::GameObjectName() const {
    return _stats ? _stats->gameObject().name : std::string();
}
// Like the other readers here, falls back to zero or an empty value without statistics. The source
// installed in Awake is handed out only while they exist.
float CharacterManager::CurrentHealth() const {
    return _stats ? _stats->CurrentHealth() : 0.0f;
}
float CharacterManager::CurrentMana() const {
    return _stats ? _stats->CurrentMana() : 0.0f;
}
float CharacterManager::CurrentStamina() const {
    return _stats ? _stats->CurrentStamina() : 0.0f;
}
// The index follows the order of statsData, where ApplyPlayerData restores 0, 1 and 2 as Physique,
// Reaction and Mind. Changing the order on one side only would mix up the attributes on a resume.
float CharacterManager::AttributeBaseValue(int attribute) const {
    if (!_stats) return 0.0f;
    switch (attribute) {
        case 0:
            return _stats->Strength.GetBaseValue();
        case 1:
            return _stats->Agility.GetBaseValue();
        case 2:
            return _stats->Intelligence.GetBaseValue();
        default:
            return 0.0f;
    }
}
int32_t CharacterManager::Level() const {
    return _stats ? _stats->Level() : 0;
}
int32_t CharacterManager::Xp() const {
    return _stats ? _stats->XP() : 0;
}
int32_t CharacterManager::StatPoints() const {
    return _stats ? _stats->StatPoints() : 0;
}
int32_t CharacterManager::SkillPoints() const {
    return _stats ? _stats->SkillPoints() : 0;
}
std::string CharacterManager::CharacterName() const {
    return _stats ? _stats->CharacterName() : std::string();
}
int32_t CharacterManager::Gold() const {
    return inventory ? inventory->Gold : 0;
}
std::vector<PlayerRecordSource::SlotItem> CharacterManager::InventorySlots() const {
    std::vector<SlotItem> out;
    if (inventory) {
        for (const auto& slot : inventory->ItemSlots()) out.push_back(Row(slot.Get()));
    }
    return out;
}
std::vector<PlayerRecordSource::SlotItem> CharacterManager::QuickSlots() const {
    std::vector<SlotItem> out;
    if (inventory) {
        for (const auto& slot : inventory->QuickSlots()) out.push_back(Row(slot.Get()));
    }
    return out;
}
// Empty slots keep their place as nullopt, but a load does not depend on the position:
// Equipment::AddItem is given only the piece, not an index.
std::vector<std::optional<int32_t>> CharacterManager::EquipmentSlots() const {
    std::vector<std::optional<int32_t>> out;
    if (equipment) {
        for (const auto& ref : equipment->EquipmentSlots()) {
            const ItemSlot* slot = ref.Get();
            out.push_back(slot && slot->Item() ? std::optional<int32_t>(slot->Item()->ID) : std::nullopt);
        }
    }
    return out;
}
