/*
 * Runs the smith as a merchant: it fills his stock according to his level and opens his trade
 * window when the player interacts. The level comes from the upgrade component, once shortly after
 * the start and again on each upgrade it announces. Without that component no stock is added and
 * GetList gives null.
 */
#include "tavern/Smith.h"

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "items/Item.h"
#include "engine/core/GameObject.h"
#include "tavern/NPCInventory.h"
#include "tavern/TavernKeeperUpgrade.h"
#include "tavern/TradeManager.h"

REGISTER_COMPONENT(Smith);

using Type = TradeManager::tradeType;

void Smith::Awake() {
    if (!npcInventory) npcInventory = gameObject().GetComponent<NPCInventory>();
    if (npcInventory) stock.Check(*this, npcInventory->items, false);
}

void Smith::Start() {
    Citizen::Start();
    state = NPCstate::IDLE;
    if (!keeperUpgrade) keeperUpgrade = TavernKeeperUpgrade::Instance;
    Invoke(
        [this] {
            // Both references are tested again here, as this runs 0.1 s after Start checked them.
            if (npcInventory && keeperUpgrade)
                stock.AddForLevel(*npcInventory, keeperUpgrade->GetCurrentLevel(Type::smith));
        },
        0.1f);
    if (keeperUpgrade)
        _upgrades = keeperUpgrade->OnUpgraded.Subscribe([this](Type type) {
            // The event is raised for each kind of merchant, so other types are passed over.
            if (type == Type::smith && npcInventory && keeperUpgrade)
                stock.AddOnReaching(*npcInventory, keeperUpgrade->GetCurrentLevel(type));
        });
}

const std::vector<Item*>* Smith::GetList() const {
    return keeperUpgrade ? stock.NextList(keeperUpgrade->GetCurrentLevel(Type::smith)) : nullptr;
}

void Smith::Interact() {
    Talk(true);
    TradeManager* manager = TradeManager::Instance.Get();
    if (!manager) return;
    // Bind comes first, because Open hands the window whatever pair was bound last.
    manager->Bind(TradeManager::FindPlayerInventory(), npcInventory.Get());
    manager->Open(Type::smith);
}

void Smith::Fields(engine::FieldVisitor& v) {
    Citizen::Fields(v);
    v("List2", stock.List2);
    v("List3", stock.List3);
    v("keeperUpgrade", keeperUpgrade);
    v("npcInventory", npcInventory);
}
