#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "tavern/TradeManager.h"

class ContractHolder;
#include "tavern/NPCInventory.h"
#include "tavern/TradeSlot.h"
class TradeTooltip;

/// The master's window: taking a contract from the offer (a fresh copy, for free) and giving one back
/// (that very copy, with its progress, returns to the offer).
class ContractTradeWindow : public engine::Component {
  public:
    EH_COMPONENT(ContractTradeWindow)

    void BindData(ContractHolder* contracts) { playerContracts = contracts; }
    void Show(NPCInventory* master);
    void OnSlotClick(TradeSlot* slot);
    /// Takes (offer cell) or drops (held contract) the selection; nothing without one.
    void Trade();
    void Close();
    void Upgrade();
    bool Shown() const;
    NPCInventory* Merchant() const { return _merchant.Get(); }
    TradeSlot* Selected() const { return currentSlot.Get(); }

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    ContractHolder* playerContracts = nullptr;
    engine::Ref<TradeManager> tradeManager;
    TradeManager::tradeType Type = TradeManager::tradeType::master;
    engine::Ref<TradeTooltip> tradeTooltip;
    engine::Ref<TradeSlot> currentSlot;

  private:
    void Changed() const;
    void ClearSelection();
    engine::Ref<NPCInventory> _merchant;
};
