/*
 * Draws one quick slot's state and turns clicks or an input action into a single event. It holds
 * no item itself: the slot pushes its content in through SetItem and listens to OnClickEvent.
 * Awake blanks the button, and binding in Start then fills it through SetMirror.
 */
#include "items/QuickSlotOnScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/QuickSlot.h"

REGISTER_COMPONENT(QuickSlotOnScene);

void QuickSlotOnScene::SetItem(const QuickSlot& quickSlot) {
    const Item* item = quickSlot.Item();
    if (_image) {
        _image->SetSprite(item ? item->sprite : nullptr);
        // An empty slot turns the icon fully transparent, so no blank square shows over the
        // background.
        _image->color = item ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    }
    if (_amountText) _amountText->text = item ? std::to_string(quickSlot.Amount()) : std::string();
}

void QuickSlotOnScene::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    OnClickEvent(this);
}

void QuickSlotOnScene::Awake() {
    // The button's own image is its background: the icon is the first image below it.
    for (auto* found : gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
        // Leaves an icon that was set beforehand alone, and ends the search once one is found.
        if (_image) break;
        if (&found->gameObject() != &gameObject()) _image = found;
    }
    if (!_amountText) _amountText = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    // Clears whatever picture the icon was authored with, so a button that no slot claims stays
    // blank.
    if (_image) {
        _image->SetSprite(nullptr);
        _image->color = {0, 0, 0, 0};
    }
    if (_amountText) _amountText->text.clear();
}

void QuickSlotOnScene::Start() {
    if (quickSlotIndex < 0 || !CharacterManager::Instance) return;
    Inventory* inventory = CharacterManager::Instance->Inventory();
    if (!inventory) return;
    const auto& slots = inventory->QuickSlots();
    // With 4 slots the indices 0 to 3 pass and 4 leaves the button unbound. The cast keeps the
    // comparison between signed values.
    if (quickSlotIndex >= static_cast<int>(slots.size())) return;
    if (QuickSlot* slot = slots[quickSlotIndex].Get()) slot->SetMirror(this);
}

void QuickSlotOnScene::Update() {
    // Raises the same event as a click, so the slot cannot tell the two apart.
    if (!action.empty() && engine::InputActions::WasPressed(action)) OnClickEvent(this);
}

void QuickSlotOnScene::Fields(engine::FieldVisitor& v) {
    v("_image", _image);
    v("_amountText", _amountText);
    v("quickSlotIndex", quickSlotIndex);
    v("action", action);
}
