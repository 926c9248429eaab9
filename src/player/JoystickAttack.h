#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Joystick.h"

class AimDisplay;
class EquipmentAnimationHandler;
class PlayerAttack;
class PlayerMovement;
class TargetLock;

/// The aiming joystick of bows and staves. Its aim comes from the on-screen stick, else the "Aim"
/// action (arrows, right stick), else, while "Attack" is held with the mouse on the world, the way from
/// the adventurer to the pointer. An aim within 25° of the locked enemy snaps to it. While aimed it
/// slows the adventurer (given back exactly on release) and attacks every physics step; letting go,
/// or the control being hidden, cancels the attack.
class JoystickAttack : public engine::Component {
  public:
    EH_COMPONENT(JoystickAttack)
    static constexpr float kSnapDegrees = 25.0f;
    static constexpr float kSlowDown = 0.5f;

    engine::Ref<engine::GameObject> AimArrow;
    engine::Ref<engine::ui::Joystick> joystick;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The aim normalised, or zero when its length is 1e-5 or less.
    engine::Vec2 GetDirection() const;
    bool IsSlowed() const { return _isSlowed; }
    engine::Vec2 Aim() const { return _movement; }

  private:
    bool FindAdventurer();
    engine::Vec2 ReadAim() const;
    void Release();

    engine::Vec2 _movement;
    bool _isSlowed = false;
    float _speedTaken = 0.0f;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<PlayerAttack> _playerAttack;
    engine::Ref<AimDisplay> _aimDisplay;
    engine::Ref<EquipmentAnimationHandler> equipmentAnimation;
    engine::Ref<TargetLock> _targetLock;
};
