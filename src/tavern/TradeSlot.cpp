/*
 * Keeps one trade cell's item and count in step and draws them. The setters go through Set, which
 * stores the pair and calls Refresh; a left click and a submit both end in Click, which raises
 * OnClick with the cell itself while it holds an item.
 */
#include "tavern/TradeSlot.h"

#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "items/Item.h"

REGISTER_COMPONENT(TradeSlot);

void TradeSlot::Item(::Item* value) {
    // An empty cell counts 0, so its first item gets 1. Replacing an item keeps the count: a cell
    // of 5 still counts 5.
    Set(value, value ? (_amount > 0 ? _amount : 1) : 0);
}

void TradeSlot::Amount(int value) {
    Set(item, value);
}

void TradeSlot::Set(::Item* value, int amount) {
    // Item and count are empty together, so callers may test either one.
    if (!value || amount <= 0) {
        value = nullptr;
        amount = 0;
    }
    item = value;
    _amount = amount;
    Refresh();
}

void TradeSlot::Refresh() {
    if (image) {
        image->SetSprite(item ? item->Sprite() : nullptr);
        image->color = item ? _normalColor : _disabledColor;
    }
    // A single unit shows no number; 2 or more do.
    if (_amountText) _amountText->text = _amount > 1 ? std::to_string(_amount) : "";
}

void TradeSlot::Click() {
    if (item) OnClick(this);
}

void TradeSlot::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (eventData.button == engine::PointerButton::Left) Click();
}

void TradeSlot::OnSubmit() {
    Click();
}

void TradeSlot::Awake() {
    engine::ui::Selectable::Awake();
    if (!image) {
        for (auto* candidate : gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
            if (candidate->gameObject().parent() && candidate->gameObject().parent() != &gameObject()) {
                image = candidate;
                break;
            }
        }
    }
    if (!image) {
        // A flat cell: the icon is the last image among the direct children.
        for (auto* candidate : gameObject().GetComponentsInChildren<engine::ui::Image>(true))
            if (&candidate->gameObject() != &gameObject()) image = candidate;
    }
    if (!_amountText) _amountText = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    Refresh();
}

void TradeSlot::Fields(engine::FieldVisitor& v) {
    engine::ui::Selectable::Fields(v);
    v("tradeSlotType", tradeSlotType);
    v("image", image);
    v("_amountText", _amountText);
}
