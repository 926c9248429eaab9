#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

REGISTER_COMPONENT(Selectable);

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!value) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    }
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressCount > 0) return State::Pressed;
    if (_selected) return State::Selected;
    if (_insideCount > 0) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::Refresh(bool instant) {
    const State s = currentState();
    if (_hasShown && s == _shown && !instant) return;
    _shown = s;
    _hasShown = true;
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c;
    switch (s) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    c = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
    g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::OnPointerDown(PointerEventData& d) {
    if (d.button != PointerButton::Left || !IsInteractable()) return;
    Select();
    ++_pressCount;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& d) {
    if (d.button != PointerButton::Left) return;
    _pressCount = std::max(0, _pressCount - 1);
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ++_insideCount;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _insideCount = std::max(0, _insideCount - 1);
    Refresh(false);
}

void Selectable::OnSelect() {
    _selected = true;
    Refresh(false);
}

void Selectable::OnDeselect() {
    _selected = false;
    Refresh(false);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    Refresh(true);
}

void Selectable::OnDisable() {
    // Presses and hovers end with the component; it starts clean when enabled again.
    _pressCount = 0;
    _insideCount = 0;
    if (_selected) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    }
    _selected = false;
    Refresh(true);
}

void Selectable::Update() {
    Refresh(false);  // a CanvasGroup above may have changed
}

void Selectable::Fields(FieldVisitor& v) {
    v("interactable", _interactable);
    v("transition", transition);
    v("colors", colors);
    v("targetGraphic", targetGraphic);
}

}  // namespace engine::ui
