#pragma once
#include <functional>

#include "engine/core/Event.h"

class EquipmentItem;
class Item;

/// The adventurer's equipment as the player's parts hear of it. The equipment panel raises
/// `Changed(new, old)` on every change of a slot (either item may be none); until it exists anything
/// else that equips the adventurer (the training rack) raises it. `Weapon()` is the item of the weapon
/// slot: the panel's answer once it gives one, else the last weapon heard of.
class PlayerEquipment {
  public:
    /// (new item, old item).
    static engine::Event<Item*, Item*>& onEquipmentChanged();
    /// Raises onEquipmentChanged and follows the weapon slot.
    static void Changed(Item* newItem, Item* oldItem);
    /// The equipment panel's weapon slot (slot 5), when it gives one.
    static std::function<Item*()>& weaponSlot();
    /// The weapon slot's item when it is equipment, else none.
    static EquipmentItem* Weapon();
    /// Whether the item is equipment of the weapon slot.
    static bool IsWeapon(const Item* item);
    /// Forgets the weapon heard of and the slot's answer (a fresh world).
    static void Reset();
};
