/*
 * Keeps an image in step with the weapon slot. Start schedules FirstLook, which reads the slot
 * once and subscribes to equipment changes; both paths end in Show, where a null sprite becomes
 * baseIcon.
 */
#include "interface/WeaponDisplayIcon.h"

#include "engine/core/FieldIO.h"
#include "engine/render/SpriteField.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"

REGISTER_COMPONENT(WeaponDisplayIcon);

void WeaponDisplayIcon::Fields(engine::FieldVisitor& v) {
    v("baseIcon", baseIcon);
    v("icon", icon);
}

void WeaponDisplayIcon::Start() {
    if (!icon) icon = gameObject().GetComponent<engine::ui::Image>();
    Invoke([this] { FirstLook(); }, kFirstLook);
}

void WeaponDisplayIcon::FirstLook() {
    CharacterManager* characters = CharacterManager::Instance.Get();
    if (characters) {
        _equipment = characters->Equipment();
        Listen(characters->onEquipmentChanged,
               [this](EquipmentItem* newItem, EquipmentItem* oldItem) { OnEquipmentChanged(newItem, oldItem); });
    }
    const EquipmentItem* weapon = _equipment ? _equipment->GetWeaponItem() : nullptr;
    Show(weapon ? weapon->Sprite() : baseIcon);
}

void WeaponDisplayIcon::OnEquipmentChanged(EquipmentItem* newItem, EquipmentItem* oldItem) {
    // One weapon replacing another arrives with both arguments set and takes this branch. Only a
    // removal with nothing put in its place, newItem null, brings baseIcon back.
    if (newItem && newItem->EquipmentType() == EquipmentType::Weapon) {
        Show(newItem->Sprite());
    } else if (!newItem && oldItem && oldItem->EquipmentType() == EquipmentType::Weapon) {
        Show(baseIcon);
    }
}

void WeaponDisplayIcon::Show(const engine::Sprite* sprite) {
    if (icon) icon->SetSprite(sprite ? sprite : baseIcon);
}
