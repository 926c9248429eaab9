/*
 * Ties one quick-bar slot to its head-up button. A press comes back through the subscription to
 * Activate, which casts and then starts the cooldown on the button that was pressed.
 */
#include "abilities/AbilityQuickSlot.h"

#include "abilities/ActiveAbility.h"
#include "abilities/AbilitySlotOnScene.h"
#include "engine/core/FieldIO.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(AbilityQuickSlot);

void AbilityQuickSlot::Activate(AbilitySlotOnScene* button) {
    auto* active = dynamic_cast<ActiveAbility*>(_ability);
    if (!active) return;
    active->Activate();
    // A null button still casts, but no cooldown is started.
    if (button) button->WakeCooldown(active->coolDownTime);
}

void AbilityQuickSlot::ListenToButton() {
    if (AbilitySlotOnScene* button = abilitySlotOnScene.Get())
        _press = button->OnClickEvent.Subscribe([this](AbilitySlotOnScene* pressed) { Activate(pressed); });
}

void AbilityQuickSlot::Start() {
    if (AbilitySlotOnScene* button = abilitySlotOnScene.Get()) button->SetAbility(*this);
}

void AbilityQuickSlot::Paint() {
    FindParts();
    if (_image) {
        _image->SetSprite(_ability ? _ability->Sprite() : nullptr);
        // The learned and locked flags play no part here, unlike in the base: an ability shows in
        // _normalColor or _shadowColor.
        _image->color = !_ability ? _disabledColor : (_dragging ? _shadowColor : _normalColor);
    }
    if (_outline) _outline->SetEnabled(false);
}

void AbilityQuickSlot::Fields(engine::FieldVisitor& v) {
    AbilitySlot::Fields(v);
    v("abilitySlotOnScene", abilitySlotOnScene);
}
