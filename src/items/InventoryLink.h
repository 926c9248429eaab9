#pragma once
#include "engine/core/Registered.h"

class Item;

/// The adventurer's inventory as items reach it: a picked-up item, a teleport stone put back.
/// The inventory (Inventory of CharacterManager::Instance) implements it and registers at start-up
/// (Register(this)), unregistering when it goes; until then nothing is taken in.
class InventoryLink : public engine::Registered<InventoryLink> {
  public:
    virtual ~InventoryLink() = default;
    /// Inventory.AddItem: false when the inventory refuses the item (full).
    virtual bool AddItem(Item* item) = 0;
};
