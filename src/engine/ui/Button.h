#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

/// A pressable control: a left click (press and release over it) raises onClick while interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    EH_COMPONENT(Button)
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine::ui
