#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"

class PlayerAttack;

/// The attack button: held (by a finger, or by "Attack" with the mouse on the world or a gamepad
/// trigger) it asks for an attack every update; the attack's own cooldown paces the blows.
class ButtonAttack : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IUpdateSelectedHandler {
  public:
    EH_COMPONENT(ButtonAttack)

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnUpdateSelected() override;

    bool IsPressed() const { return _isPressed; }

  private:
    PlayerAttack* Attack();
    engine::Ref<PlayerAttack> _playerAttack;
    bool _isPressed = false;
};
