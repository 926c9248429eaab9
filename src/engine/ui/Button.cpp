/*
 * Both ways of pressing the button check IsInteractable first, then run the calls from data ahead
 * of the listeners added in code.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& d) {
    if (d.button != PointerButton::Left || !IsInteractable()) return;
    UiCall::InvokeAll(onClickCalls, *this);
    onClick.Invoke();
}

void Button::OnSubmit() {
    if (!IsInteractable()) return;
    UiCall::InvokeAll(onClickCalls, *this);
    onClick.Invoke();
}

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    // Only the data calls are visited; the listeners of onClick are not.
    v("onClick", onClickCalls);
}

}  // namespace engine::ui
