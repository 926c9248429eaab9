#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"

class PlayerMovement;

/// The roll button: a press (or the "Roll" action) rolls the adventurer.
class RollButton : public engine::Component, public engine::ui::IPointerDownHandler {
  public:
    EH_COMPONENT(RollButton)
    engine::Ref<PlayerMovement> movement;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void Press();

  private:
    PlayerMovement* Movement();
};
