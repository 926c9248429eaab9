#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Item;

/// Which combat control the head-up display shows: the aiming joystick for bows and staves, the attack
/// button otherwise. `joysticks` holds three controls: [1] the attack button, [2] the aiming joystick.
class JoystickHandle : public engine::Component {
  public:
    EH_COMPONENT(JoystickHandle)
    std::vector<engine::Ref<engine::GameObject>> joysticks;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    void OnEquipmentChanged(Item* newItem, Item* oldItem);

  private:
    void ShowAiming(bool aiming);
};
