#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "tavern/TradeManager.h"

class Inventory;
#include "tavern/NPCInventory.h"
#include "tavern/TradeSlot.h"
class TradeTooltip;

/// One merchant's trade window: selecting a cell, buying and selling against the adventurer's gold and
/// bag, upgrading the merchant, closing. Buying costs the full price and never takes from the stock;
/// selling pays a quarter of it, truncated.
class TradeWindow : public engine::Component {
  public:
    EH_COMPONENT(TradeWindow)

    /// trunc(price × 0.25).
    static int SellPrice(int price);

    void BindData(Inventory* inventory) { playerInventory = inventory; }
    /// Shows the window for that merchant.
    void Show(NPCInventory* merchant);
    /// A press on a filled cell selects it and shows its item and price.
    void OnSlotClick(TradeSlot* slot);
    /// Buys (goods cell) or sells (inventory cell) the selection; nothing without one.
    void Trade();
    /// Clears the panel and the selection, gives the display back, and hides the window.
    void Close();
    /// The merchant's upgrade (the trade manager raises it), then a redraw.
    void Upgrade();
    bool Shown() const;
    NPCInventory* Merchant() const { return _merchant.Get(); }
    TradeSlot* Selected() const { return currentSlot.Get(); }

    void Awake() override;
    /// "Cancel" closes.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<Inventory> playerInventory;
    engine::Ref<TradeManager> tradeManager;
    TradeManager::tradeType Type = TradeManager::tradeType::tavernKeeper;
    engine::Ref<TradeTooltip> tradeTooltip;
    engine::Ref<TradeSlot> currentSlot;

  private:
    TradeManager* Manager() const;
    void Changed() const;
    void ClearSelection();
    engine::Ref<NPCInventory> _merchant;
};
