#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace engine::ui {

/// A pressable control: a left click (press and release over it) while interactable makes the calls
/// written in data (field "onClick"), then raises onClick. Submit (Enter, gamepad A) while it is
/// selected does the same.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    EH_COMPONENT(Button)
    Event<> onClick;
    std::vector<UiCall> onClickCalls;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine::ui
