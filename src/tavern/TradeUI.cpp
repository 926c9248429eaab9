/*
 * Draws a trade window's goods, bag, gold, relation, action text and upgrade section from the
 * state held by TradeWindow. Awake collects the cells and Start connects their clicks to the
 * window. Follow switches the stock subscription, and from then on stock additions grow the goods
 * grid while the trade manager's change event calls UpdateUI. SetUpUpgradeData and UpgradeButton
 * open and close the upgrade preview, with _isSet telling whether it is already built.
 */
#include "tavern/TradeUI.h"

#include <cmath>
#include <string>

#include "core/AccountManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemSlot.h"
#include "tavern/GoodsGrid.h"
#include "tavern/IStockLists.h"
#include "tavern/NPCInventory.h"
#include "tavern/TavernKeeperUpgrade.h"
#include "tavern/TradeSlot.h"
#include "tavern/TradeWindow.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(TradeUI);

namespace {

void SetUsable(engine::ui::Button* button, bool usable) {
    if (button) button->SetInteractable(usable);
}

// Rounds to the nearest whole number, halves away from zero: 12.5 becomes "13".
std::string Number(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

void TradeUI::Awake() {
    if (!tradeWindow) tradeWindow = gameObject().GetComponent<TradeWindow>();
    engine::AnimationEvents::Register(*this, "SetUpUpgradeData", [this] { SetUpUpgradeData(); });
    engine::AnimationEvents::Register(*this, "UpgradeButton", [this] { UpgradeButton(); });
    // Cells listed in the data keep their order; the search runs only when that list is empty.
    // Order matters because UpdateUI pairs cell i with bag slot i.
    if (playerSlots.empty() && playerSlotsParent)
        for (auto* slot : playerSlotsParent->GetComponentsInChildren<::TradeSlot>(true)) playerSlots.push_back(slot);
    GoodsGrid::Collect(npcSlots, npcSlotsParent.Get());
    // TradeWindow reads this type to choose between buying and selling, so a bag cell marked NPC
    // would be bought from instead of sold.
    for (auto& slot : playerSlots)
        if (slot) slot->tradeSlotType = TradeSlotType::Player;
}

void TradeUI::Start() {
    if (!playerSlotsParent || !npcSlotsParent) engine::Log::Error("Null pointer in TradeUI");
    if (!_wired) {
        _wired = true;
        for (auto& slot : playerSlots)
            if (slot) Wire(*slot);
        for (auto& slot : npcSlots)
            if (slot) Wire(*slot);
    }
    if (TradeManager* manager = TradeManager::Instance.Get())
        _changes = manager->onChangeCallback.Subscribe([this] {
            // A hidden window skips the redraw. Nothing is lost, since TradeWindow::Show activates
            // the object and then calls Follow, which redraws in full.
            if (gameObject().activeInHierarchy()) UpdateUI();
        });
    if (upgradeSection) upgradeSection->SetActive(false);
    Grow();
    if (gameObject().activeInHierarchy()) UpdateUI();
}

// Both callbacks capture this, so the subscriptions must end before the component is gone.
void TradeUI::OnDestroy() {
    _stock.Reset();
    _changes.Reset();
}

void TradeUI::Wire(::TradeSlot& slot) {
    // The window is looked up at press time, so a tradeWindow assigned after wiring still gets the
    // click.
    Listen(slot.OnClick, [this](::TradeSlot* pressed) {
        if (tradeWindow) tradeWindow->OnSlotClick(pressed);
    });
}

// The parameter only selects whose stock to listen to. Grow and UpdateUI take the merchant from
// tradeWindow, so the window must set its own merchant before calling this.
void TradeUI::Follow(NPCInventory* merchant) {
    _stock.Reset();
    if (merchant) _stock = merchant->onItemAdded.Subscribe([this](Item*) { Grow(); });
    // Covers a change subscription not made yet, for example when Start found no trade manager.
    if (!_changes.Active() && TradeManager::Instance)
        _changes = TradeManager::Instance->onChangeCallback.Subscribe([this] {
            if (gameObject().activeInHierarchy()) UpdateUI();
        });
    Grow();
    UpdateUI();
}

void TradeUI::Grow() {
    const NPCInventory* merchant = tradeWindow ? tradeWindow->Merchant() : nullptr;
    if (!merchant) return;
    GoodsGrid::Grow(npcSlots, slotTemplate, npcSlotsParent.Get(), merchant->items.size(), true,
                    [this](::TradeSlot& slot) { Wire(slot); });
}

void TradeUI::UpdateUI() {
    const TradeWindow* window = tradeWindow.Get();
    const NPCInventory* merchant = window ? window->Merchant() : nullptr;
    // 1. Goods.
    GoodsGrid::Draw(npcSlots, merchant);
    // 2. The bag, cell by slot; cells past the usable slots are hidden.
    Inventory* bag = window ? window->playerInventory.Get() : nullptr;
    // The clamp comes before the cast: a negative slot count would otherwise turn into a huge
    // size_t and show every cell.
    const size_t usable = bag ? static_cast<size_t>(std::max(0, bag->InventorySlots)) : 0;
    for (size_t i = 0; i < playerSlots.size(); ++i) {
        if (!playerSlots[i]) continue;
        const bool inUse = i < usable;
        // With 20 cells and 12 usable slots, cells 0 to 11 show and 12 to 19 hide. Without a bag
        // all of them show, empty.
        playerSlots[i]->gameObject().SetActive(inUse || !bag);
        // The slot list may be shorter than the usable count or hold a null entry; both draw an
        // empty cell.
        const ItemSlot* source = bag && inUse && i < bag->ItemSlots().size() ? bag->ItemSlots()[i].Get() : nullptr;
        playerSlots[i]->Set(source ? source->Item() : nullptr, source ? source->Amount() : 0);
    }
    // 3. Upgrade section.
    DrawUpgrade();
    // 4. Gold, relation, action.
    if (bag) bag->UpdateGold();
    if (gold) gold->text = bag ? std::to_string(bag->Gold) : "0";
    if (relation) relation->text = merchant ? std::to_string(merchant->GetRelation()) : "";
    if (action) {
        const ::TradeSlot* selected = window ? window->Selected() : nullptr;
        // The action reads as buying unless a bag cell is selected, so having no selection also
        // shows the buy text.
        action->text = !selected ? LocalizationSystem::GetLocalisedValue("trade_buy")
                       : selected->tradeSlotType == TradeSlotType::NPC
                           ? LocalizationSystem::GetLocalisedValue("trade_buy")
                           : LocalizationSystem::GetLocalisedValue("trade_sell");
    }
}

void TradeUI::DrawUpgrade() {
    if (!LevelValue && !upgradeConfirmButton && !upgradeMenuButton) return;
    const TavernKeeperUpgrade* upgrade = TavernKeeperUpgrade::Instance.Get();
    const TradeManager::tradeType type = tradeWindow ? tradeWindow->Type : TradeManager::tradeType::dwarf;
    // No upgrade component, a type without levels and a type at its top level all end the same
    // way: both buttons off and the MAX text.
    if (!upgrade || !TavernKeeperUpgrade::HasLevels(type) || upgrade->IsMaxLevel(type)) {
        SetUsable(upgradeConfirmButton.Get(), false);
        SetUsable(upgradeMenuButton.Get(), false);
        if (LevelValue) LevelValue->text = LocalizationSystem::GetLocalisedValue("MAX");
        return;
    }
    const AccountManager* account = AccountManager::Instance.Get();
    const float renown = account ? account->Renown() : 0.0f;
    SetUsable(upgradeMenuButton.Get(), true);
    // Renown equal to the price is enough. Without an account renown counts as 0, so any price
    // above 0 keeps the button off.
    SetUsable(upgradeConfirmButton.Get(), renown >= upgrade->GetReqiredPrice(type));
    if (LevelValue) LevelValue->text = std::to_string(upgrade->GetCurrentLevel(type));
}

void TradeUI::SetUpUpgradeData() {
    if (upgradeSection) upgradeSection->SetActive(true);
    // Opening the section again while the preview stands must not add a second set of icons;
    // UpgradeButton resets the flag.
    if (_isSet) return;
    const TavernKeeperUpgrade* upgrade = TavernKeeperUpgrade::Instance.Get();
    const TradeManager::tradeType type = tradeWindow ? tradeWindow->Type : TradeManager::tradeType::dwarf;
    // Leaves before _isSet is raised, so a later call tries again.
    if (!upgrade || !TavernKeeperUpgrade::HasLevels(type)) return;
    _isSet = true;
    // Shows the level being offered, while LevelValue shows the one already held: at level 2 this
    // reads 3 and LevelValue reads 2.
    if (levelValue) levelValue->text = std::to_string(upgrade->GetCurrentLevel(type) + 1);
    if (priceValue) priceValue->text = Number(upgrade->GetReqiredPrice(type));
    const NPCInventory* merchant = tradeWindow ? tradeWindow->Merchant() : nullptr;
    const auto* lists = merchant ? merchant->gameObject().GetComponent<IStockLists>() : nullptr;
    const std::vector<Item*>* next = lists ? lists->GetList() : nullptr;
    if (!next || !template_ || !parent) return;
    for (Item* item : *next) {
        engine::GameObject* icon = engine::Instantiate(template_, &parent->transform());
        if (!icon) continue;
        _preview.push_back(icon);
        // The item's picture goes on the icon inside the preview's frame.
        engine::ui::Image* picture = nullptr;
        // The loop runs on to the end, so the last image below the root wins and an image on the
        // root itself keeps its sprite.
        for (auto* image : icon->GetComponentsInChildren<engine::ui::Image>(true))
            if (&image->gameObject() != icon) picture = image;
        if (picture) {
            picture->SetSprite(item ? item->Sprite() : nullptr);
            picture->color = {1, 1, 1, 1};
        }
    }
    DrawUpgrade();
}

void TradeUI::ClearPreview() {
    for (auto& icon : _preview)
        if (icon) engine::Destroy(icon.Get());
    _preview.clear();
}

// Lowering _isSet and destroying the icons go together: the next SetUpUpgradeData then builds a
// fresh preview for the level reached by that time.
void TradeUI::UpgradeButton() {
    _isSet = false;
    ClearPreview();
    if (upgradeSection) upgradeSection->SetActive(false);
    UpdateUI();
}

void TradeUI::Fields(engine::FieldVisitor& v) {
    v("playerSlots", playerSlots);
    v("npcSlots", npcSlots);
    v("TradeSlot", slotTemplate);
    v("gold", gold);
    v("relation", relation);
    v("action", action);
    v("playerSlotsParent", playerSlotsParent);
    v("npcSlotsParent", npcSlotsParent);
    v("upgradeConfirmButton", upgradeConfirmButton);
    v("upgradeMenuButton", upgradeMenuButton);
    v("upgradeSection", upgradeSection);
    // This key and the next differ only in the case of the first letter but fill separate labels:
    // the current level here, the next level below.
    v("LevelValue", LevelValue);
    v("levelValue", levelValue);
    v("priceValue", priceValue);
    v("parent", parent);
    v("template", template_);
    v("tradeWindow", tradeWindow);
}
