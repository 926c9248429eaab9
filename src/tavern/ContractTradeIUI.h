#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class ContractSlot;
class ContractTradeWindow;
class NPCInventory;
class TradeSlot;
namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// The drawing part of the master's window: held contracts (slots 0-2 regular, 3 major), the offer
/// grid, the action and price texts, and the upgrade section naming the master's levels by renown.
class ContractTradeIUI : public engine::Component {
  public:
    EH_COMPONENT(ContractTradeIUI)

    void Follow(NPCInventory* master);
    void UpdateUI();
    void SetUpUpgradeData();
    void UpgradeButton();
    /// Plays "UIclick".
    void Click();
    /// The renown name of a master level (1-5), localized.
    std::string RenownName(int level) const;
    const std::vector<engine::Ref<TradeSlot>>& Offer() const { return npcSlots; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Ref<ContractSlot>> playerSlots;
    std::vector<engine::Ref<TradeSlot>> npcSlots;
    const engine::Template* slotTemplate = nullptr;  // "TradeSlot" in data
    engine::Ref<engine::ui::Text> action;
    engine::Ref<engine::ui::Text> price;
    engine::Ref<engine::GameObject> playerSlotsParent;
    engine::Ref<engine::GameObject> npcSlotsParent;
    engine::Ref<engine::ui::Button> upgradeMenuButton;
    engine::Ref<engine::ui::Button> UButton;
    engine::Ref<engine::GameObject> upgradeSection;
    engine::Ref<engine::ui::Text> LevelValue;
    engine::Ref<engine::ui::Text> levelValue;
    engine::Ref<engine::ui::Text> priceValue;
    engine::Ref<ContractTradeWindow> tradeWindow;
    /// The text keys of the master's levels 1 to 5.
    std::vector<std::string> renownNames;

  private:
    void Wire(::TradeSlot& slot);
    void Grow();
    void DrawUpgrade();
    bool _isSet = false;
    bool _wired = false;
    engine::EventSubscription _stock;
    engine::EventSubscription _changes;
};
