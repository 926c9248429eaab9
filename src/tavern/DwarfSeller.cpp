/*
 * Sells the player goods drawn for their level. Interact halts the strolling inherited from
 * Citizen, has GenerateStock fill the inventory, then binds both inventories to the TradeManager
 * and opens it. The stock comes first so that the goods are there when the window opens.
 */
#include "tavern/DwarfSeller.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "items/CharacterManager.h"
#include "items/ItemsAsset.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "tavern/NPCInventory.h"
#include "tavern/TradeManager.h"

REGISTER_COMPONENT(DwarfSeller);

void DwarfSeller::Awake() {
    if (!npcInventory) npcInventory = gameObject().GetComponent<NPCInventory>();
}

void DwarfSeller::Start() {
    Citizen::Start();
    state = NPCstate::IDLE;
}

void DwarfSeller::GenerateStock(int playerLevel) {
    if (_stockMade || !npcInventory) return;
    // Raised before the draw, so repeated calls add nothing more. A missing inventory returns
    // earlier and leaves it down.
    _stockMade = true;
    const ItemsAsset* loot = ItemsAsset::instance.Get();
    if (!loot) return;
    const int counts[3] = {5, 2, 1};
    // For level 4: five items at level 5, two at 6, one at 7. A null result is skipped, so there
    // may be fewer than eight.
    for (int step = 0; step < 3; ++step)
        for (int i = 0; i < counts[step]; ++i)
            if (Item* item = loot->GenerateItemBasedLevel(playerLevel + step + 1)) npcInventory->AddItem(item);
}

void DwarfSeller::Interact() {
    Talk(true);
    const CharacterManager* manager = CharacterManager::Instance.Get();
    const PlayerStat* stats = manager ? manager->Stats() : nullptr;
    if (!stats) stats = PlayerLocator::Find();
    GenerateStock(stats ? stats->Level() : 1);
    TradeManager* trade = TradeManager::Instance.Get();
    if (!trade) return;
    trade->Bind(TradeManager::FindPlayerInventory(), npcInventory.Get());
    trade->Open(TradeManager::tradeType::dwarf);
}

void DwarfSeller::Fields(engine::FieldVisitor& v) {
    Citizen::Fields(v);
    v("npcInventory", npcInventory);
}
