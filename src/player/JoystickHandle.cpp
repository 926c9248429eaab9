/*
 * Swaps two on-screen controls according to the held weapon's attack type. Equipment events drive
 * the swap, and Start replays a weapon already held, so one put on earlier counts too.
 */
#include "player/JoystickHandle.h"

#include "engine/core/FieldIO.h"
#include "items/EquipmentItem.h"
#include "player/PlayerEquipment.h"

REGISTER_COMPONENT(JoystickHandle);

void JoystickHandle::Awake() {
    Listen(PlayerEquipment::onEquipmentChanged(), [this](Item* n, Item* o) { OnEquipmentChanged(n, o); });
}

void JoystickHandle::Start() {
    if (EquipmentItem* weapon = PlayerEquipment::Weapon()) OnEquipmentChanged(weapon, nullptr);
}

// One flag sets the two controls to opposite states; a short list or an empty slot is passed over.
void JoystickHandle::ShowAiming(bool aiming) {
    if (joysticks.size() > 1 && joysticks[1]) joysticks[1]->SetActive(!aiming);
    if (joysticks.size() > 2 && joysticks[2]) joysticks[2]->SetActive(aiming);
}

void JoystickHandle::OnEquipmentChanged(Item* newItem, Item* oldItem) {
    if (auto* weapon = dynamic_cast<EquipmentItem*>(newItem)) {
        // Armour and other pieces do not touch the controls.
        if (weapon->EquipmentType() != EquipmentType::Weapon) return;
        const AttackType kind = weapon->Echo();
        ShowAiming(kind == AttackType::Range || kind == AttackType::Magic);
    } else if (!newItem && PlayerEquipment::IsWeapon(oldItem)) {
        ShowAiming(false);
    }
}

void JoystickHandle::Fields(engine::FieldVisitor& v) {
    v("joysticks", joysticks);
}
