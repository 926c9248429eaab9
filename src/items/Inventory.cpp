/*
 * Keeps the bag's contents in two forms that must agree: the slots, which show stacks, and
 * `items`, which lists single units. Methods that add or take units of the inventory slots update
 * both, while quick slots are never entered in the list. Awake gathers the slots and forwards
 * their events, and Start then fills them and begins following the kill count. Stacking goes by
 * ID, but finding an item to remove goes by the object itself.
 */
#include "items/Inventory.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/QuickSlot.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(Inventory);

namespace {

// Copies the references into plain pointers, keeping their positions. Entries may be null, so
// callers test each one.
template <class Slot>
std::vector<ItemSlot*> Live(const std::vector<engine::Ref<Slot>>& slots) {
    std::vector<ItemSlot*> out;
    out.reserve(slots.size());
    for (const auto& slot : slots) out.push_back(slot.Get());
    return out;
}

}  // namespace

bool Inventory::AddItem(Item* item) {
    if (!item) return false;
    // The slot is filled first, so a refused item leaves no entry in the list.
    if (!AddTo(Live(itemSlots), item, true)) return false;
    items.push_back(item);
    return true;
}

bool Inventory::AddQuickSlotItemOnLoad(Item* item) {
    return item && AddTo(Live(quickSlots), item, false);
}

bool Inventory::AddTo(const std::vector<ItemSlot*>& slots, Item* item, bool stopAtHidden) {
    for (ItemSlot* slot : slots) {
        if (!slot) continue;
        // Slots out of use come after those in use, so the first hidden one ends the search.
        if (stopAtHidden && !slot->gameObject().activeSelf()) return false;
        const Item* held = slot->Item();
        // Passes over a slot with another ID or a full stack. With a stackMaxSize of 5, a slot
        // holding 4 takes the unit and one holding 5 does not. An empty slot found earlier wins
        // over a part-filled stack further on.
        if (held && (held->ID != item->ID || slot->Amount() >= item->stackMaxSize)) continue;
        // The object passed in replaces the former reference of the same ID.
        slot->Set(item, slot->Amount() + 1);
        slot->SetTier(item);
        return true;
    }
    return false;
}

int Inventory::LoadIntoSlot(size_t index, Item* item, int count, bool quick) {
    if (!item || count <= 0) return 0;
    if (quick ? index >= quickSlots.size() : index >= itemSlots.size()) return 0;
    ItemSlot* slot = quick ? quickSlots[index].Get() : itemSlots[index].Get();
    if (!slot || slot->Item() || !slot->gameObject().activeSelf()) return 0;
    if (!quick && static_cast<int>(index) >= InventorySlots) return 0;
    // A stack size below 1 counts as 1. For a count of 7 and a stack of 5, 5 units are placed and
    // 2 remain with the caller.
    const int placed = std::min(count, std::max(item->stackMaxSize, 1));
    slot->Set(item, placed);
    slot->SetTier(item);
    if (!quick) items.insert(items.end(), placed, item);
    return placed;
}

// Another object with the same ID does not match here, although AddTo would stack the two
// together.
ItemSlot* Inventory::FindSlot(const Item* item) const {
    if (!item) return nullptr;
    for (const auto& ref : itemSlots) {
        ItemSlot* slot = ref.Get();
        if (slot && slot->Item() == item) return slot;
    }
    return nullptr;
}

void Inventory::ForgetOne(const Item* item) {
    // Erases a single entry, since the same pointer appears once for every unit; an item not
    // listed changes nothing.
    const auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) items.erase(found);
}

bool Inventory::RemoveItem(Item* item) {
    ItemSlot* slot = FindSlot(item);
    if (!slot) return false;
    return TakeOne(*slot);
}

bool Inventory::RemoveItemCompletly(Item* item) {
    ItemSlot* slot = FindSlot(item);
    if (!slot) return false;
    // The amount is read before the slot is emptied, so the list loses as many entries as the
    // stack had units.
    for (int i = slot->Amount(); i > 0; --i) ForgetOne(item);
    slot->Set(nullptr, 0);
    slot->SetTier(nullptr);
    return true;
}

bool Inventory::TakeOne(ItemSlot& slot) {
    // Fetched before the amount drops, because the slot lets go of its item when the last unit
    // leaves.
    Item* item = slot.Item();
    if (!item) return false;
    // One entry per unit: a treasure sold out of a stack is no longer counted at the victory.
    if (IsInventorySlot(slot)) ForgetOne(item);
    slot.Amount(slot.Amount() - 1);
    // The tier mark goes only with the last unit; a stack with units left keeps it.
    if (!slot.Item()) slot.SetTier(nullptr);
    return true;
}

bool Inventory::IsFull() const {
    for (size_t i = 0; i < itemSlots.size(); ++i) {
        // Reaching the first slot out of use means that no slot before it was empty.
        if (static_cast<int>(i) >= InventorySlots) return true;
        const ItemSlot* slot = itemSlots[i].Get();
        if (slot && !slot->Item()) return false;
    }
    return true;
}

void Inventory::ChangeInventoryCapasity(int capacity) {
    InventorySlots = capacity;
    // A negative capacity is treated as 0. With 20 slots and a capacity of 12, slots 12 to 19 are
    // hidden; a later, larger capacity does not show them again.
    for (size_t i = std::max(capacity, 0); i < itemSlots.size(); ++i) {
        if (ItemSlot* slot = itemSlots[i].Get()) slot->gameObject().SetActive(false);
    }
}

void Inventory::SetInventoryOnStart() {
    // The smallest of the three limits applies: 3 items, 20 slots and a capacity of 12 fill 3
    // slots.
    const size_t filled =
        std::min({items.size(), itemSlots.size(), static_cast<size_t>(std::max(InventorySlots, 0))});
    for (size_t i = 0; i < itemSlots.size(); ++i) {
        ItemSlot* slot = itemSlots[i].Get();
        if (!slot) continue;
        Item* item = i < filled && items[i] ? items[i]->GetCopy() : nullptr;
        slot->Set(item, item ? 1 : 0);
        slot->SetTier(item);
    }
    for (const auto& ref : quickSlots) {
        if (ItemSlot* slot = ref.Get()) {
            slot->Set(nullptr, 0);
            slot->SetTier(nullptr);
        }
    }
    UpdateGold();
}

void Inventory::UpdateGold() {
    if (gold) gold->text = std::to_string(Gold);
    OnGoldChanged(static_cast<float>(Gold));
}

void Inventory::Clear() {
    for (ItemSlot* slot : Live(itemSlots)) {
        if (slot) {
            slot->Set(nullptr, 0);
            slot->SetTier(nullptr);
        }
    }
    for (ItemSlot* slot : Live(quickSlots)) {
        if (slot) {
            slot->Set(nullptr, 0);
            slot->SetTier(nullptr);
        }
    }
    items.clear();
}

bool Inventory::IsInventorySlot(const ItemSlot& slot) const {
    return std::any_of(itemSlots.begin(), itemSlots.end(), [&](const auto& ref) { return ref.Get() == &slot; });
}

void Inventory::FollowStats(PlayerStat* stats) {
    playerStat = stats;
    // Comparing with _followed prevents a second listener on the same adventurer. Passing null
    // leaves _followed as it was, so returning to that adventurer resumes with the listener
    // already in place.
    if (stats && _followed.Get() != stats) {
        _followed = stats;
        // A listener of a former adventurer goes with that adventurer.
        Listen(stats->OnKillChanged, [this] {
            if (_followed.Get() == playerStat.Get()) UpdateKills();
        });
    }
    UpdateKills();
}

void Inventory::UpdateKills() {
    if (kills) kills->text = playerStat ? std::to_string(playerStat->Kills) : std::string("0");
}

void Inventory::Awake() {
    itemSlots.clear();
    quickSlots.clear();
    if (inventoryParent) {
        for (ItemSlot* slot : inventoryParent->GetComponentsInChildren<ItemSlot>(true)) {
            // Quick slots below the inventory parent are left out, or they would count as
            // inventory slots and touch `items`.
            if (dynamic_cast<QuickSlot*>(slot)) continue;
            itemSlots.emplace_back(slot);
        }
    }
    if (quickSlotsParent) {
        for (QuickSlot* slot : quickSlotsParent->GetComponentsInChildren<QuickSlot>(true)) quickSlots.emplace_back(slot);
    }
    // The panel passes every slot's notifications on, so whoever listens to the panel hears them all,
    // whenever it started listening.
    for (ItemSlot* slot : Live(itemSlots)) {
        Listen(slot->OnClickEvent, [this](ItemSlot* s) { OnClickEvent(s); });
        Listen(slot->OnBeginDragEvent, [this](ItemSlot* s) { OnBeginDragEvent(s); });
        Listen(slot->OnDragEvent, [this](ItemSlot* s) { OnDragEvent(s); });
        Listen(slot->OnEndDragEvent, [this](ItemSlot* s) { OnEndDragEvent(s); });
        Listen(slot->OnDropEvent, [this](ItemSlot* s) { OnDropEvent(s); });
    }
    for (const auto& ref : quickSlots) {
        QuickSlot* slot = ref.Get();
        Listen(slot->OnClickEvent, [this](ItemSlot* s) { OnClickEvent(s); });
        Listen(slot->OnBeginDragEvent, [this](ItemSlot* s) { OnBeginDragEvent(s); });
        Listen(slot->OnDragEvent, [this](ItemSlot* s) { OnDragEvent(s); });
        Listen(slot->OnEndDragEvent, [this](ItemSlot* s) { OnEndDragEvent(s); });
        Listen(slot->OnQuickDropEvent, [this](QuickSlot* s) { OnQuickDropEvent(s); });
    }
}

void Inventory::Start() {
    SetInventoryOnStart();
    // An adventurer already assigned takes precedence. Setting playerStat here does not stop
    // FollowStats from listening, since it checks _followed instead.
    if (!playerStat && CharacterManager::Instance) playerStat = CharacterManager::Instance->Stats();
    FollowStats(playerStat.Get());
}

void Inventory::OnDestroy() {
    InventoryLink::Unregister(this);
}

void Inventory::Fields(engine::FieldVisitor& v) {
    v("inventoryParent", inventoryParent);
    v("quickSlotsParent", quickSlotsParent);
    v("gold", gold);
    v("kills", kills);
    v("items", items);
    v("playerStat", playerStat);
    v("Gold", Gold);
    v("InventorySlots", InventorySlots);
}
