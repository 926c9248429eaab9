/*
 * Fills a contract giver's stock for its current level and opens the trade window on it. Awake
 * finds the inventory and checks the lists, Start adds what the level grants and subscribes to
 * upgrades, and Interact binds the adventurer's contracts and this stock before it opens the
 * window.
 */
#include "tavern/Master.h"

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "items/Item.h"
#include "engine/core/GameObject.h"
#include "tavern/NPCInventory.h"
#include "tavern/PlayerContracts.h"
#include "tavern/TavernKeeperUpgrade.h"
#include "tavern/TradeManager.h"

REGISTER_COMPONENT(Master);

using Type = TradeManager::tradeType;

void Master::Awake() {
    if (!npcInventory) npcInventory = gameObject().GetComponent<NPCInventory>();
    if (npcInventory) stock.Check(*this, npcInventory->items, true);
}

void Master::Start() {
    Citizen::Start();
    state = NPCstate::IDLE;
    if (!keeperUpgrade) keeperUpgrade = TavernKeeperUpgrade::Instance;
    // At once, not after a delay: the offer is ready before the first interaction.
    if (npcInventory && keeperUpgrade) stock.AddForLevel(*npcInventory, keeperUpgrade->GetCurrentLevel(Type::master));
    // The call above is cumulative, while an upgrade adds just the list of the level reached: from
    // level 1, upgrades to 2 and 3 append List2 and then List3.
    if (keeperUpgrade)
        _upgrades = keeperUpgrade->OnUpgraded.Subscribe([this](Type type) {
            // The level is read back from the keeper, so the event has to be raised after the
            // level has changed.
            if (type == Type::master && npcInventory && keeperUpgrade)
                stock.AddOnReaching(*npcInventory, keeperUpgrade->GetCurrentLevel(type));
        });
}

void Master::Interact() {
    Talk(true);
    TradeManager* manager = TradeManager::Instance.Get();
    if (!manager) return;
    manager->Bind(&PlayerContracts::Holder(), npcInventory.Get());
    manager->Open(Type::master);
}

void Master::Fields(engine::FieldVisitor& v) {
    Citizen::Fields(v);
    v("List2", stock.List2);
    v("List3", stock.List3);
    v("keeperUpgrade", keeperUpgrade);
    v("npcInventory", npcInventory);
}
