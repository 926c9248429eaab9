#include "dungeon/Gold.h"

#include "engine/core/FieldIO.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"

REGISTER_COMPONENT(Gold);

void Gold::Fields(engine::FieldVisitor& v) {
    Pickup::Fields(v);
    v("GoldAmount", GoldAmount);
}

// The purse is the inventory's; UpdateGold shows it and tells the display.
bool Gold::Give() {
    CharacterManager* manager = CharacterManager::Instance.Get();
    Inventory* inventory = manager ? manager->Inventory() : nullptr;
    if (!inventory) return false;
    inventory->Gold += GoldAmount;
    inventory->UpdateGold();
    return true;
}
