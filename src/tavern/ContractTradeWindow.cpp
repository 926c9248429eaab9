/*
 * Runs the deals of the master's window. Show stores the merchant and hands it to
 * ContractTradeIUI, OnSlotClick records a cell, and Trade acts on that cell, taking or dropping
 * according to its tradeSlotType. Redraws after a deal go through Changed, which raises the
 * manager's onChangeCallback. BindData must have supplied a ContractHolder, or Trade does nothing.
 */
#include "tavern/ContractTradeWindow.h"

#include <memory>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"
#include "items/Contract.h"
#include "tavern/Citizen.h"
#include "tavern/ContractHolder.h"
#include "tavern/ContractTradeIUI.h"
#include "tavern/NPCInventory.h"
#include "tavern/TavernInterfaceLink.h"
#include "tavern/TradeSlot.h"
#include "tavern/TradeTooltip.h"

REGISTER_COMPONENT(ContractTradeWindow);

void ContractTradeWindow::Awake() {
    engine::AnimationEvents::Register(*this, "Trade", [this] { Trade(); });
    engine::AnimationEvents::Register(*this, "Close", [this] { Close(); });
    engine::AnimationEvents::Register(*this, "Upgrade", [this] { Upgrade(); });
}

void ContractTradeWindow::Changed() const {
    TradeManager* manager = tradeManager ? tradeManager.Get() : TradeManager::Instance.Get();
    if (manager) manager->onChangeCallback();
}

bool ContractTradeWindow::Shown() const {
    return gameObject().activeInHierarchy();
}

void ContractTradeWindow::ClearSelection() {
    if (tradeTooltip) tradeTooltip->Clear();
    currentSlot = nullptr;
}

void ContractTradeWindow::Show(NPCInventory* master) {
    // Set before Follow, which sizes and draws the grid from Merchant().
    _merchant = master;
    ClearSelection();
    gameObject().SetActive(true);
    // This has to come before the focus step below, since the first cell may be made here.
    if (auto* ui = gameObject().GetComponent<ContractTradeIUI>()) ui->Follow(master);
    // Keyboard and gamepad start on the first goods cell.
    if (auto* ui = gameObject().GetComponent<ContractTradeIUI>(); ui && !ui->Offer().empty() && ui->Offer()[0])
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(&ui->Offer()[0]->gameObject());
}

void ContractTradeWindow::OnSlotClick(TradeSlot* slot) {
    // An empty cell is ignored and the former selection stays.
    if (!slot || !slot->Item()) return;
    currentSlot = slot;
    if (tradeTooltip) tradeTooltip->Show(*slot->Item(), slot->Item()->price);
    TradeManager::Play("Click");
    Changed();
}

void ContractTradeWindow::Trade() {
    TradeSlot* slot = currentSlot.Get();
    ContractHolder* holder = playerContracts;
    auto* contract = slot ? dynamic_cast<Contract*>(slot->Item()) : nullptr;
    if (!contract || !holder) return;
    if (slot->tradeSlotType == TradeSlotType::NPC) {
        // IsFull refuses at four held. Add can still refuse below that, for instance a second
        // major contract; then the copy is discarded, and the offer and the selection stay as they
        // were.
        if (!holder->IsFull()) {
            std::unique_ptr<Contract> copy = contract->CopyAs<Contract>();
            if (copy && holder->Add(copy)) {
                engine::Log::Info("Contracts: took " + contract->itemName + " (" + std::to_string(holder->Contracts().size()) +
                                  " held)");
                TradeManager::Play("Buy");
                ClearSelection();
                // The offer's original goes last, after the copy and the log line have read it.
                if (_merchant) _merchant->RemoveItem(contract);
            }
        }
        Changed();
        return;
    }
    std::unique_ptr<Contract> dropped = holder->Remove(contract);
    if (!dropped) return;
    // Logged before the std::move below, which leaves dropped empty.
    engine::Log::Info("Contracts: gave up " + dropped->itemName + " at " + std::to_string(dropped->_currentScore) + "/" +
                      std::to_string(dropped->AimScore));
    ClearSelection();
    if (_merchant) _merchant->AddOwnedItem(std::move(dropped));
    Changed();
    TradeManager::Play("Sell");
}

void ContractTradeWindow::Close() {
    // A call on a window already hidden ends here, with no sound, HUD call or Talk(false).
    if (!Shown()) return;
    if (tradeTooltip) tradeTooltip->Clear();
    if (auto* hud = TavernInterfaceLink::Current()) hud->ShowFaceElements();
    // Cleared before Follow(nullptr), whose redraw then shows no price.
    currentSlot = nullptr;
    TradeManager::Play("TradeClose");
    if (Citizen* master = _merchant ? _merchant->gameObject().GetComponent<Citizen>() : nullptr) master->Talk(false);
    if (auto* ui = gameObject().GetComponent<ContractTradeIUI>()) ui->Follow(nullptr);
    gameObject().SetActive(false);
}

void ContractTradeWindow::Upgrade() {
    TradeManager* manager = tradeManager ? tradeManager.Get() : TradeManager::Instance.Get();
    if (manager) manager->UpgradeTradeUI(TradeManager::tradeType::master);
    Changed();
}

void ContractTradeWindow::Update() {
    if (engine::InputActions::WasPressed("Cancel")) Close();
}

void ContractTradeWindow::Fields(engine::FieldVisitor& v) {
    v("tradeManager", tradeManager);
    v("tradeTooltip", tradeTooltip);
}
