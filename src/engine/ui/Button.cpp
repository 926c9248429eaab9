#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& d) {
    if (d.button != PointerButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
}

}  // namespace engine::ui
