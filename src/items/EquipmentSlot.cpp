/*
 * Decides which items may sit in one equipment place and switches its decorations. A candidate
 * must pass three tests in CanReceiveItem: its kind, its type and the adventurer's requirements.
 * Awake has to tell the icon from the other child images before the first Refresh, which then
 * shows the silhouette only while no item is held.
 */
#include "items/EquipmentSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "items/CharacterManager.h"
#include "items/EquipmentItem.h"

REGISTER_COMPONENT(EquipmentSlot);

bool EquipmentSlot::CanReceiveItem(const ::Item* other) const {
    if (!other) return true;
    const auto* wearable = dynamic_cast<const EquipmentItem*>(other);
    return wearable && wearable->equipmentType == equipmentType && HasNeededStats(*wearable);
}

bool EquipmentSlot::HasNeededStats(const EquipmentItem& other) const {
    // While no CharacterManager exists, no wearable item is accepted; emptying the slot still is.
    return CharacterManager::Instance && CharacterManager::Instance->CheckRequirenments(other);
}

void EquipmentSlot::HighLight() {
    if (highLight) highLight->gameObject().SetActive(true);
}

void EquipmentSlot::EndHighLight() {
    if (highLight) highLight->gameObject().SetActive(false);
}

void EquipmentSlot::Awake() {
    Selectable::Awake();
    // The silhouette and the highlight are images too: the icon is the last image that is neither.
    image = nullptr;
    for (auto* found : gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
        // An image on the slot's own object is passed over too.
        if (&found->gameObject() == &gameObject() || found == shadowedIcon.Get() || found == highLight.Get())
            continue;
        image = found;
    }
    if (!image) ReportFault(*this, "an equipment slot needs an icon image among its children");
    EndHighLight();
    Refresh();
}

void EquipmentSlot::Fields(engine::FieldVisitor& v) {
    ItemSlot::Fields(v);
    v("shadowedIcon", shadowedIcon);
    v("highLight", highLight);
    v("equipmentType", equipmentType);
}

void EquipmentSlot::Refresh() {
    ItemSlot::Refresh();
    if (shadowedIcon) shadowedIcon->gameObject().SetActive(!item);
}
