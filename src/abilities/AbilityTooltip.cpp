/*
 * Fills the detail panel from a chosen slot and passes on the request to learn it. The learn
 * button's interactable flag is the panel's only record of whether learning is allowed:
 * OpenTooltip sets it, DisableUnlock clears it, and CanUnlock reads it back before UnlockAbillity
 * raises the event. Learning itself is left to the listeners.
 */
#include "abilities/AbilityTooltip.h"

#include "abilities/Ability.h"
#include "abilities/AbilitySlot.h"
#include "engine/core/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(AbilityTooltip);

void AbilityTooltip::OpenTooltip(AbilitySlot* abilitySlot, bool Islocked, bool IsUpgraded) {
    _selectedAbility = abilitySlot;
    const Ability* ability = abilitySlot ? abilitySlot->Ability() : nullptr;
    if (_abilityName) _abilityName->text = ability ? ability->AbilityName() : std::string();
    if (_abilityDescription) _abilityDescription->text = ability ? ability->Description() : std::string();
    if (_abilityIcon) {
        _abilityIcon->SetSprite(ability ? ability->Sprite() : nullptr);
        _abilityIcon->color = ability ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    }
    // A slot without an ability keeps the button off whatever the two flags say.
    if (_unlock_btn) _unlock_btn->SetInteractable(ability && !Islocked && !IsUpgraded);
}

void AbilityTooltip::UnlockAbillity() {
    if (!CanUnlock()) return;
    OnAbbilityUnlocked(_selectedAbility.Get());
}

void AbilityTooltip::DisableUnlock() {
    if (_unlock_btn) _unlock_btn->SetInteractable(false);
}

bool AbilityTooltip::CanUnlock() const {
    return _selectedAbility && _unlock_btn && _unlock_btn->interactable();
}

void AbilityTooltip::Awake() {
    if (engine::ui::Button* button = _unlock_btn.Get()) {
        _click = button->onClick.Subscribe([this] { UnlockAbillity(); });
        button->SetInteractable(false);
    }
    // Blanks the panel, so a slot chosen before Awake is cleared as well.
    OpenTooltip(nullptr, true, true);
}

void AbilityTooltip::Fields(engine::FieldVisitor& v) {
    v("_abilityName", _abilityName);
    v("_abilityDescription", _abilityDescription);
    v("_abilityIcon", _abilityIcon);
    v("_unlock_btn", _unlock_btn);
}
