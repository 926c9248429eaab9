/*
 * Gates the presses of a head-up button and runs its cooldown. A left click or the input action
 * leads to Press, which raises OnClickEvent but starts no cooldown itself; the quick slot answers
 * the event with WakeCooldown. Update then counts _cooldownTime and the bar down side by side.
 * Awake enters the button in the list behind All, and OnDestroy has to take it out, because the
 * list holds raw pointers.
 */
#include "abilities/AbilitySlotOnScene.h"

#include <algorithm>

#include "abilities/AbilityManager.h"

#include "abilities/Ability.h"
#include "abilities/AbilitySlot.h"
#include "core/NavigationFocus.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(AbilitySlotOnScene);

namespace {

std::vector<AbilitySlotOnScene*>& Buttons() {
    static std::vector<AbilitySlotOnScene*> buttons;
    return buttons;
}

}  // namespace

void AbilitySlotOnScene::SetAbility(const AbilitySlot& quickSlot) {
    if (!_image) return;
    const Ability* ability = quickSlot.Ability();
    _image->SetSprite(ability ? ability->Sprite() : nullptr);
    _image->color = ability ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
}

void AbilitySlotOnScene::WakeCooldown(float time) {
    _cooldownTime = time;
    if (_slider) {
        _slider->SetMaxValue(time);
        _slider->SetValue(time);
    }
}

// Negative input becomes 0. With left 3 and total 10 the bar stands at 3 of 10, where
// WakeCooldown(3) would show it full.
void AbilitySlotOnScene::ResumeCooldown(float left, float total) {
    _cooldownTime = left > 0.0f ? left : 0.0f;
    if (_slider) {
        _slider->SetMaxValue(total > 0.0f ? total : 0.0f);
        _slider->SetValue(_cooldownTime);
    }
}

bool AbilitySlotOnScene::ShowsIcon() const {
    // SetAbility clears both sprite and alpha for an empty slot, which is what makes Press ignore
    // it.
    return _image && _image->sprite && _image->color.a > 0.0f;
}

void AbilitySlotOnScene::Press() {
    if (_cooldownTime > 0.0f || !ShowsIcon()) return;
    // A dying adventurer casts nothing.
    PlayerStat* player = PlayerLocator::Find();
    if (player && player->IsDeathStarted()) return;
    OnClickEvent(this);
}

void AbilitySlotOnScene::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    Press();
}

void AbilitySlotOnScene::Awake() {
    if (!_image) {
        for (auto* found : gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
            // The button's own image and those that belong to a slider, such as the cooldown
            // bar's, are not the icon.
            if (&found->gameObject() != &gameObject() && !found->gameObject().GetComponentInParent<engine::ui::Slider>()) {
                _image = found;
                break;
            }
        }
    }
    if (!_slider) _slider = gameObject().GetComponentInChildren<engine::ui::Slider>(true);
    if (_image) {
        _image->SetSprite(nullptr);
        _image->color = {0, 0, 0, 0};
    }
    if (_slider) {
        _slider->SetMinValue(0.0f);
        _slider->SetValue(0.0f);
    }
    Buttons().push_back(this);
    // Comes last, since the clearing above would wipe anything BindButton sets on the icon or the
    // bar.
    if (AbilityManager* manager = AbilityManager::Instance.Get()) manager->BindButton(this);
}

const std::vector<AbilitySlotOnScene*>& AbilitySlotOnScene::All() {
    return Buttons();
}

void AbilitySlotOnScene::OnDestroy() {
    auto& buttons = Buttons();
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

void AbilitySlotOnScene::Update() {
    if (_cooldownTime > 0.0f) {
        // May end just below 0: 0.01 s left minus a 0.016 s frame gives -0.006, which counts as
        // ready and is not lowered further.
        _cooldownTime -= engine::Time::deltaTime;
        if (_slider) _slider->SetValue(_slider->value() - engine::Time::deltaTime);
    }
    // Read after the countdown, so a press in the very frame the cooldown ends already counts.
    if (!action.empty() && NavigationFocus::GameplayInputAllowed() && engine::InputActions::WasPressed(action)) Press();
}

void AbilitySlotOnScene::Fields(engine::FieldVisitor& v) {
    v("_image", _image);
    v("_slider", _slider);
    v("action", action);
    v("quickSlotIndex", quickSlotIndex);
}
