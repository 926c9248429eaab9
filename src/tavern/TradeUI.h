#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class NPCInventory;
class TradeSlot;
class TradeWindow;
namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// The drawing part of a trade window: the goods grid (growing by rows of four as the stock grows),
/// the inventory grid, gold, relation, the action text and the upgrade section with its preview.
/// Redraws on every change the trade manager announces while the window shows.
class TradeUI : public engine::Component {
  public:
    EH_COMPONENT(TradeUI)

    /// Follows that merchant's stock (none: stops), growing the grid to fit it, and redraws.
    void Follow(NPCInventory* merchant);
    void UpdateUI();
    /// Opens the upgrade section: next level, price, one preview icon per item the next level adds.
    void SetUpUpgradeData();
    /// Closes it after an upgrade: the preview goes and the window redraws.
    void UpgradeButton();
    bool UpgradeSet() const { return _isSet; }
    const std::vector<engine::Ref<TradeSlot>>& Goods() const { return npcSlots; }
    const std::vector<engine::Ref<TradeSlot>>& Bag() const { return playerSlots; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Ref<TradeSlot>> playerSlots;
    std::vector<engine::Ref<TradeSlot>> npcSlots;
    const engine::Template* slotTemplate = nullptr;  // "TradeSlot" in data
    engine::Ref<engine::ui::Text> gold;
    engine::Ref<engine::ui::Text> relation;
    engine::Ref<engine::ui::Text> action;
    engine::Ref<engine::GameObject> playerSlotsParent;
    engine::Ref<engine::GameObject> npcSlotsParent;
    engine::Ref<engine::ui::Button> upgradeConfirmButton;
    engine::Ref<engine::ui::Button> upgradeMenuButton;
    engine::Ref<engine::GameObject> upgradeSection;
    engine::Ref<engine::ui::Text> LevelValue;
    engine::Ref<engine::ui::Text> levelValue;
    engine::Ref<engine::ui::Text> priceValue;
    engine::Ref<engine::GameObject> parent;
    const engine::Template* template_ = nullptr;
    engine::Ref<TradeWindow> tradeWindow;

  private:
    void Wire(::TradeSlot& slot);
    void Grow();
    void DrawUpgrade();
    void ClearPreview();
    bool _isSet = false;
    bool _wired = false;
    engine::EventSubscription _stock;
    engine::EventSubscription _changes;
    std::vector<engine::Ref<engine::GameObject>> _preview;
};
