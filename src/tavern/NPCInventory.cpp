/*
 * Keeps a merchant's goods as a list of plain pointers, beside a second list that owns the items
 * handed over for keeping. AddOwnedItem stores the owner and then goes through AddItem, so both
 * ways of adding raise the same event.
 */
#include "tavern/NPCInventory.h"

#include <algorithm>

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "items/Item.h"
#include "items/Item.h"

REGISTER_COMPONENT(NPCInventory);

NPCInventory::NPCInventory() = default;
NPCInventory::~NPCInventory() = default;

void NPCInventory::AddItem(Item* item) {
    if (!item) return;
    items.push_back(item);
    onItemAdded(item);
}

void NPCInventory::AddOwnedItem(std::unique_ptr<Item> item) {
    if (!item) return;
    // Taken before the move, which leaves `item` empty.
    Item* raw = item.get();
    _owned.push_back(std::move(item));
    AddItem(raw);
}

bool NPCInventory::RemoveItem(const Item* item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return false;
    // The entry leaves the list before its owner frees the item. If the item was owned here, the
    // caller's pointer is invalid afterwards.
    items.erase(it);
    // A kept copy goes with its entry: nothing else points at it.
    auto owned = std::find_if(_owned.begin(), _owned.end(), [&](const auto& o) { return o.get() == item; });
    if (owned != _owned.end()) _owned.erase(owned);
    return true;
}

void NPCInventory::Fields(engine::FieldVisitor& v) {
    v("relation", relation);
    v("items", items);
}
