/*
 * Connects a merchant, the player's side of the trade and the window that shows them. A merchant
 * first calls Bind, which stores the pair, and then Open, which clears parts of the display, hands
 * the stored pair to the window of that type and plays the sounds. Bag trades and contract trades
 * keep separate player sides but share npcInventory, so the last Bind decides the merchant.
 * Upgrade requests are only passed on as an event.
 */
#include "tavern/TradeManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/PlayerPresenceLink.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "tavern/ContractTradeWindow.h"
#include "tavern/NPCInventory.h"
#include "tavern/TradeSlot.h"
#include "tavern/TradeTooltip.h"
#include "tavern/TavernInterfaceLink.h"
#include "tavern/TradeWindow.h"

REGISTER_COMPONENT(TradeManager);

engine::Ref<TradeManager> TradeManager::Instance;

void TradeManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // Instance still names the first manager, so the OnDestroy of this one leaves it
        // registered.
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void TradeManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void TradeManager::Bind(Inventory* inventory, NPCInventory* npc) {
    playerInventory = inventory;
    npcInventory = npc;
    onChangeCallback();
}

// Sets the contract side only; the bag bound earlier stays as it was.
void TradeManager::Bind(ContractHolder* contracts, NPCInventory* npc) {
    playerContracts = contracts;
    npcInventory = npc;
    onChangeCallback();
}

TradeWindow* TradeManager::Window(tradeType type) const {
    switch (type) {
        case tradeType::tavernKeeper:
            return KeeperWindow.Get();
        case tradeType::smith:
            return SwithWindow.Get();
        case tradeType::dwarf:
            return DwarfWindow.Get();
        // The master also ends here: his window is of another class, so callers handle
        // MasterWindow themselves.
        default:
            return nullptr;
    }
}

bool TradeManager::IsOpen() const {
    for (auto type : {tradeType::tavernKeeper, tradeType::smith, tradeType::dwarf})
        if (const TradeWindow* w = Window(type); w && w->gameObject().activeInHierarchy()) return true;
    return MasterWindow && MasterWindow->gameObject().activeInHierarchy();
}

void TradeManager::Open(tradeType type) {
    if (auto* presence = PlayerPresenceLink::Current()) presence->ResetJoystick();
    if (auto* hud = TavernInterfaceLink::Current()) {
        hud->HidePlayerPanel();
        hud->HideQuickPanel();
        hud->HideFaceElements();
        // Only the dwarf's trade hides the quick slots; for the others they are left as they are.
        if (type == tradeType::dwarf) hud->HideQuickSlots();
    }
    if (type == tradeType::master) {
        if (MasterWindow) {
            MasterWindow->BindData(playerContracts);
            MasterWindow->Show(npcInventory.Get());
        }
    } else if (TradeWindow* window = Window(type)) {
        // The bag is bound before the window is shown with the merchant's stock.
        window->BindData(playerInventory.Get());
        window->Show(npcInventory.Get());
    }
    if (type == tradeType::tavernKeeper) Play("Keeper");
    if (type == tradeType::smith) Play("Smith");
    // Raised once more after Bind, now that the window is shown and can redraw.
    onChangeCallback();
    Play("TradeOpen");
}

void TradeManager::UpgradeTradeUI(tradeType type) {
    // Listeners do the upgrade; the sound plays whether or not a level was raised.
    OnTradeUpgraded(type);
    Play("Upgrade");
}

Inventory* TradeManager::FindPlayerInventory() {
    // Without a character manager the result is null, which the merchants pass on to Bind
    // unchecked.
    const CharacterManager* manager = CharacterManager::Instance.Get();
    return manager ? manager->Inventory() : nullptr;
}

void TradeManager::Play(std::string_view name) {
    // The name is copied into a string because Play receives only a view.
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play(std::string(name));
}

void TradeManager::Fields(engine::FieldVisitor& v) {
    v("KeeperWindow", KeeperWindow);
    v("SwithWindow", SwithWindow);
    v("DwarfWindow", DwarfWindow);
    v("MasterWindow", MasterWindow);
}
