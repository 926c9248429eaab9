/*
 * Keeps the last weapon heard of in one file-wide pointer, which Weapon() uses only while no slot
 * function is set.
 */
#include "player/PlayerEquipment.h"

#include "items/EquipmentItem.h"

namespace {
Item* g_lastWeapon = nullptr;
}

engine::Event<Item*, Item*>& PlayerEquipment::onEquipmentChanged() {
    static engine::Event<Item*, Item*> event;
    return event;
}

std::function<Item*()>& PlayerEquipment::weaponSlot() {
    static std::function<Item*()> slot;
    return slot;
}

bool PlayerEquipment::IsWeapon(const Item* item) {
    const auto* piece = dynamic_cast<const EquipmentItem*>(item);
    return piece && piece->EquipmentType() == EquipmentType::Weapon;
}

void PlayerEquipment::Changed(Item* newItem, Item* oldItem) {
    // A swap to another weapon replaces the pointer; an emptied slot clears it only if the removed
    // item is the remembered one.
    if (IsWeapon(newItem))
        g_lastWeapon = newItem;
    else if (!newItem && IsWeapon(oldItem) && g_lastWeapon == oldItem)
        g_lastWeapon = nullptr;
    // Raised last, so listeners calling Weapon() already see the change.
    onEquipmentChanged().Invoke(newItem, oldItem);
}

EquipmentItem* PlayerEquipment::Weapon() {
    Item* item = weaponSlot() ? weaponSlot()() : g_lastWeapon;
    return dynamic_cast<EquipmentItem*>(item);
}

void PlayerEquipment::Reset() {
    g_lastWeapon = nullptr;
    weaponSlot() = nullptr;
}
