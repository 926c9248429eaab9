/*
 * Runs one merchant's trade window, from selection through buying and selling to closing. Show
 * stores the merchant and hands it to TradeUI; OnSlotClick then sets currentSlot, which Trade acts
 * on. Selecting, trading and upgrading end in Changed, which raises the trade manager's event that
 * TradeUI redraws on.
 */
#include "tavern/TradeWindow.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "tavern/NPCInventory.h"
#include "tavern/TavernInterfaceLink.h"
#include "tavern/Citizen.h"
#include "tavern/TavernKeeper.h"
#include "tavern/TradeSlot.h"
#include "tavern/TradeTooltip.h"
#include "tavern/TradeUI.h"

REGISTER_COMPONENT(TradeWindow);

int TradeWindow::SellPrice(int price) {
    // The cast drops the fraction: a price of 10 gives 2.5 and pays 2, and a price of 3 pays 0.
    return static_cast<int>(static_cast<double>(price) * 0.25);
}

void TradeWindow::Awake() {
    engine::AnimationEvents::Register(*this, "Trade", [this] { Trade(); });
    engine::AnimationEvents::Register(*this, "Close", [this] { Close(); });
    engine::AnimationEvents::Register(*this, "Upgrade", [this] { Upgrade(); });
}

TradeManager* TradeWindow::Manager() const {
    // A manager assigned in the data wins over the shared instance.
    return tradeManager ? tradeManager.Get() : TradeManager::Instance.Get();
}

void TradeWindow::Changed() const {
    if (TradeManager* manager = Manager()) manager->onChangeCallback();
}

bool TradeWindow::Shown() const {
    return gameObject().activeInHierarchy();
}

// The order matters: TradeUI reads the merchant back through Merchant(), so it has to be stored
// before Follow, and the goods cells are focused only after Follow has grown the grid.
void TradeWindow::Show(NPCInventory* merchant) {
    _merchant = merchant;
    ClearSelection();
    gameObject().SetActive(true);
    if (auto* ui = gameObject().GetComponent<TradeUI>()) ui->Follow(merchant);
    // Keyboard and gamepad start on the first goods cell.
    if (auto* ui = gameObject().GetComponent<TradeUI>(); ui && !ui->Goods().empty() && ui->Goods()[0])
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(&ui->Goods()[0]->gameObject());
}

void TradeWindow::ClearSelection() {
    if (tradeTooltip) tradeTooltip->Clear();
    currentSlot = nullptr;
}

void TradeWindow::OnSlotClick(TradeSlot* slot) {
    if (!slot || !slot->Item()) return;
    currentSlot = slot;
    const Item& item = *slot->Item();
    if (tradeTooltip) {
        tradeTooltip->Clear();
        tradeTooltip->Show(item, slot->tradeSlotType == TradeSlotType::NPC ? item.Price() : SellPrice(item.Price()));
    }
    TradeManager::Play("Click");
    Changed();
}

void TradeWindow::Trade() {
    TradeSlot* slot = currentSlot.Get();
    Inventory* bag = playerInventory.Get();
    if (!slot || !slot->Item() || !bag) return;
    Item* item = slot->Item();
    if (slot->tradeSlotType == TradeSlotType::NPC) {
        // Gold is checked first, so no copy is made for an item that costs too much, and gold is
        // taken only after the bag has accepted the copy. With 10 gold a price of 10 still passes.
        if (bag->Gold < item->Price() || !bag->AddItem(item->GetCopy())) return;
        bag->Gold -= item->Price();
        engine::Log::Info("Trade: bought " + item->itemName + " for " + std::to_string(item->Price()) + " gold, " +
                          std::to_string(bag->Gold) + " left");
        TradeManager::Play("Buy");
        Changed();
        return;
    }
    // A unit that cannot leave the bag is not paid for.
    if (!bag->RemoveItem(item)) return;
    bag->Gold += SellPrice(item->Price());
    engine::Log::Info("Trade: sold " + item->itemName + " for " + std::to_string(SellPrice(item->Price())) + " gold, " +
                      std::to_string(bag->Gold) + " now");
    slot->Amount(slot->Amount() - 1);
    // Selling the last unit empties the cell, so the selection goes before Changed and the redraw
    // sees none.
    if (slot->Amount() <= 0) ClearSelection();
    Changed();
    // The redraw refills the cell from the bag: a stack split over two slots keeps the cell filled.
    if (currentSlot && !currentSlot->Item()) ClearSelection();
    TradeManager::Play("Sell");
}

void TradeWindow::Close() {
    // Keeps a Cancel press or a second call from replaying the close sound and the display changes
    // once the window is hidden.
    if (!Shown()) return;
    if (tradeTooltip) tradeTooltip->Clear();
    if (auto* hud = TavernInterfaceLink::Current()) {
        hud->ShowFaceElements();
        if (Type == TradeManager::tradeType::dwarf) hud->ShowQuickSlots();
    }
    currentSlot = nullptr;
    TradeManager::Play("TradeClose");
    if (TavernKeeper* keeper = TavernKeeper::Instance.Get()) keeper->Talk(false);
    if (Citizen* merchant = _merchant ? _merchant->gameObject().GetComponent<Citizen>() : nullptr)
        merchant->Talk(false);
    // Ends the stock subscription, so goods added later do not grow a closed window. _merchant
    // itself stays set until the next Show.
    if (auto* ui = gameObject().GetComponent<TradeUI>()) ui->Follow(nullptr);
    gameObject().SetActive(false);
}

void TradeWindow::Upgrade() {
    if (TradeManager* manager = Manager()) manager->UpgradeTradeUI(Type);
    Changed();
}

void TradeWindow::Update() {
    if (engine::InputActions::WasPressed("Cancel")) Close();
}

void TradeWindow::Fields(engine::FieldVisitor& v) {
    v("tradeManager", tradeManager);
    v("Type", Type);
    v("tradeTooltip", tradeTooltip);
}
