#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

class Item;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

enum class TradeSlotType : int { Player = 0, NPC = 1 };

template <>
struct engine::EnumNames<TradeSlotType> {
    static constexpr std::pair<TradeSlotType, std::string_view> values[] = {{TradeSlotType::Player, "Player"},
                                                                            {TradeSlotType::NPC, "NPC"}};
};

/// One cell of a trade grid: an item and its count. A press (pointer, or Submit while focused) on a
/// filled cell raises OnClick; an empty cell does nothing.
class TradeSlot : public engine::ui::Selectable,
                  public engine::ui::IPointerClickHandler,
                  public engine::ui::ISubmitHandler {
  public:
    EH_COMPONENT(TradeSlot)

    ::Item* Item() const { return item; }
    /// None empties the cell.
    virtual void Item(::Item* value);
    int Amount() const { return _amount; }
    /// 0 or less empties the cell; an empty cell counts 0.
    void Amount(int value);
    void Set(::Item* value, int amount);
    /// The press: OnClick with an item.
    void Click();

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnSubmit() override;
    /// Finds the icon (an image below a child) and the count (the first text below) when not given.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    TradeSlotType tradeSlotType = TradeSlotType::Player;
    engine::Event<TradeSlot*> OnClick;
    engine::Ref<engine::ui::Image> image;

  protected:
    virtual void Refresh();

    ::Item* item = nullptr;
    int _amount = 0;
    engine::Ref<engine::ui::Text> _amountText;
    engine::Color _normalColor{1, 1, 1, 1};
    engine::Color _disabledColor{0, 0, 0, 0};
};
