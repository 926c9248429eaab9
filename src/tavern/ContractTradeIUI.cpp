/*
 * Draws the master's trade window and passes its cell clicks on to ContractTradeWindow. The window
 * calls Follow when it opens and closes; Follow listens for the merchant's new items, adds missing
 * cells and redraws. After that, a raise of TradeManager's onChangeCallback runs UpdateUI while
 * the object is active. The selection, merchant and held contracts are read from the window at
 * each redraw, and no copy of them is kept here.
 */
#include "tavern/ContractTradeIUI.h"

#include <cmath>

#include "core/AccountManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "tavern/ContractSlot.h"
#include "tavern/GoodsGrid.h"
#include "tavern/ContractTradeWindow.h"
#include "tavern/NPCInventory.h"
#include "tavern/TavernKeeperUpgrade.h"
#include "tavern/TradeSlot.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(ContractTradeIUI);

using Type = TradeManager::tradeType;

void ContractTradeIUI::Awake() {
    if (!tradeWindow) tradeWindow = gameObject().GetComponent<ContractTradeWindow>();
    engine::AnimationEvents::Register(*this, "SetUpUpgradeData", [this] { SetUpUpgradeData(); });
    engine::AnimationEvents::Register(*this, "UpgradeButton", [this] { UpgradeButton(); });
    engine::AnimationEvents::Register(*this, "Click", [this] { Click(); });
    // Collected only when the data lists none. The order found becomes the slot order ShowHolder
    // relies on, with the major slot fourth.
    if (playerSlots.empty() && playerSlotsParent)
        for (auto* slot : playerSlotsParent->GetComponentsInChildren<ContractSlot>(true)) playerSlots.push_back(slot);
    GoodsGrid::Collect(npcSlots, npcSlotsParent.Get());
}

void ContractTradeIUI::Start() {
    if (!playerSlotsParent || !npcSlotsParent) engine::Log::Error("Null pointer in TradeUI");
    if (!_wired) {
        _wired = true;
        for (auto& slot : playerSlots)
            if (slot) Wire(*slot);
        for (auto& slot : npcSlots)
            if (slot) Wire(*slot);
    }
    if (upgradeSection) upgradeSection->SetActive(false);
    // Follow makes the same subscription; whichever runs first with a TradeManager present keeps
    // it.
    if (!_changes.Active() && TradeManager::Instance)
        _changes = TradeManager::Instance->onChangeCallback.Subscribe([this] {
            if (gameObject().activeInHierarchy()) UpdateUI();
        });
    if (gameObject().activeInHierarchy()) UpdateUI();
}

void ContractTradeIUI::OnDestroy() {
    // Both callbacks capture this, so they must not outlive the component.
    _stock.Reset();
    _changes.Reset();
}

void ContractTradeIUI::Wire(::TradeSlot& slot) {
    Listen(slot.OnClick, [this](::TradeSlot* pressed) {
        if (tradeWindow) tradeWindow->OnSlotClick(pressed);
    });
}

void ContractTradeIUI::Follow(NPCInventory* master) {
    // The former merchant is let go first. A null master, as on closing, makes no new stock
    // subscription, but Grow and UpdateUI still run, and they read the window's Merchant() rather
    // than this argument.
    _stock.Reset();
    if (master) _stock = master->onItemAdded.Subscribe([this](Item*) { Grow(); });
    if (!_changes.Active() && TradeManager::Instance)
        _changes = TradeManager::Instance->onChangeCallback.Subscribe([this] {
            if (gameObject().activeInHierarchy()) UpdateUI();
        });
    Grow();
    UpdateUI();
}

void ContractTradeIUI::Grow() {
    const NPCInventory* master = tradeWindow ? tradeWindow->Merchant() : nullptr;
    if (!master) return;
    // The offer's grid keeps its size: it scrolls.
    GoodsGrid::Grow(npcSlots, slotTemplate, npcSlotsParent.Get(), master->items.size(), false,
                    [this](::TradeSlot& slot) { Wire(slot); });
}

std::string ContractTradeIUI::RenownName(int level) const {
    // Levels start at 1 and keys at 0: with five names, level 5 reads key 4 and level 6 gives the
    // plain text "6". The test below 1 is needed for level 0, whose index would wrap round.
    if (level < 1 || static_cast<size_t>(level) > renownNames.size()) return std::to_string(level);
    return LocalizationSystem::GetLocalisedValue(renownNames[static_cast<size_t>(level - 1)]);
}

void ContractTradeIUI::UpdateUI() {
    const ContractTradeWindow* window = tradeWindow.Get();
    const NPCInventory* master = window ? window->Merchant() : nullptr;
    ContractSlot::ShowHolder(window ? window->playerContracts : nullptr, playerSlots);
    GoodsGrid::Draw(npcSlots, master);
    const ::TradeSlot* selected = window ? window->Selected() : nullptr;
    // With nothing selected the action is the "trade_take" text and the price is empty.
    if (action)
        action->text = LocalizationSystem::GetLocalisedValue(
            selected && selected->tradeSlotType == TradeSlotType::Player ? "trade_drop" : "trade_take");
    if (price) price->text = selected && selected->Item() ? std::to_string(selected->Item()->price) : "";
    DrawUpgrade();
}

void ContractTradeIUI::DrawUpgrade() {
    const TavernKeeperUpgrade* upgrade = TavernKeeperUpgrade::Instance.Get();
    // A missing upgrade instance is drawn like the highest level: both buttons off.
    if (!upgrade || upgrade->IsMaxLevel(Type::master)) {
        if (UButton) UButton->SetInteractable(false);
        if (upgradeMenuButton) upgradeMenuButton->SetInteractable(false);
        if (LevelValue) LevelValue->text = LocalizationSystem::GetLocalisedValue("MAX");
        return;
    }
    const AccountManager* account = AccountManager::Instance.Get();
    const float renown = account ? account->Renown() : 0.0f;
    if (upgradeMenuButton) upgradeMenuButton->SetInteractable(true);
    // The menu button needs no renown, while this one does; renown equal to the price is enough.
    if (UButton) UButton->SetInteractable(renown >= upgrade->GetReqiredPrice(Type::master));
    if (LevelValue) LevelValue->text = RenownName(upgrade->GetCurrentLevel(Type::master));
}

void ContractTradeIUI::SetUpUpgradeData() {
    if (upgradeSection) upgradeSection->SetActive(true);
    // The section is shown each time, but its texts are filled once, until UpgradeButton clears
    // _isSet. Without an upgrade instance the flag stays down, so the next call tries again.
    if (_isSet) return;
    const TavernKeeperUpgrade* upgrade = TavernKeeperUpgrade::Instance.Get();
    if (!upgrade) return;
    _isSet = true;
    // levelValue names the level after the upgrade, while LevelValue names the current one.
    if (levelValue) levelValue->text = RenownName(upgrade->GetCurrentLevel(Type::master) + 1);
    // Rounded for display: 149.6 reads 150, while DrawUpgrade compares renown with the unrounded
    // price.
    if (priceValue)
        priceValue->text = std::to_string(static_cast<long long>(std::lround(upgrade->GetReqiredPrice(Type::master))));
    DrawUpgrade();
}

void ContractTradeIUI::UpgradeButton() {
    // Lowering the flag makes the next SetUpUpgradeData read the level and price afresh. The level
    // itself is not raised here.
    _isSet = false;
    if (upgradeSection) upgradeSection->SetActive(false);
    UpdateUI();
}

void ContractTradeIUI::Click() {
    TradeManager::Play("UIclick");
}

void ContractTradeIUI::Fields(engine::FieldVisitor& v) {
    v("playerSlots", playerSlots);
    v("npcSlots", npcSlots);
    v("TradeSlot", slotTemplate);
    v("action", action);
    v("price", price);
    v("playerSlotsParent", playerSlotsParent);
    v("npcSlotsParent", npcSlotsParent);
    v("upgradeMenuButton", upgradeMenuButton);
    v("UButton", UButton);
    v("upgradeSection", upgradeSection);
    v("LevelValue", LevelValue);
    v("levelValue", levelValue);
    v("priceValue", priceValue);
    v("tradeWindow", tradeWindow);
    v("renownNames", renownNames);
}
