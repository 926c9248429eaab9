#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Item;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// The detail panel of a trade window: the selected item's name, icon, description and price.
class TradeTooltip : public engine::Component {
  public:
    EH_COMPONENT(TradeTooltip)

    /// Shows the item with this price.
    void Show(const Item& item, int shownPrice);
    /// Empties every part (and hides the price row).
    void Clear();
    bool Showing() const { return _showing; }
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> price;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::GameObject> border;

  private:
    bool _showing = false;
};
