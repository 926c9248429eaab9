/*
 * Keeps the worn items in a list of slots gathered from the children of transformParent, and
 * passes each slot's pointer events on as the panel's own. Awake must run first, since every
 * lookup walks the list it fills. Adding and removing change only slots and their tier display;
 * the statistics are left to the caller, which is why AddItem hands back the displaced piece.
 */
#include "items/Equipment.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "items/EquipmentItem.h"
#include "items/EquipmentSlot.h"

REGISTER_COMPONENT(Equipment);

namespace {

// A value missing from the name table comes back as its number, so a fault message can still be
// built.
std::string NameOf(EquipmentType type) {
    for (const auto& [value, name] : engine::EnumNames<EquipmentType>::values) {
        if (value == type) return std::string(name);
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

bool Equipment::AddItem(EquipmentItem* item, EquipmentItem*& previous) {
    // Cleared before any return, so a caller never reads a stale pointer after a false result.
    previous = nullptr;
    if (!item) return false;
    for (const auto& ref : equipmentSlots) {
        EquipmentSlot* slot = ref.Get();
        if (!slot || slot->equipmentType != item->equipmentType) continue;
        // The old piece has to be read before Set overwrites it; an empty slot leaves previous
        // null.
        previous = dynamic_cast<EquipmentItem*>(slot->Item());
        slot->Set(item, 1);
        slot->SetTier(item);
        return true;
    }
    return false;
}

bool Equipment::RemoveItem(const Item* item) {
    EquipmentSlot* slot = FindSlot(item);
    if (!slot) return false;
    slot->Set(nullptr, 0);
    slot->SetTier(nullptr);
    return true;
}

EquipmentItem* Equipment::GetWeaponItem() const {
    // With five slots or fewer, index 5 would lie past the end of the list.
    if (static_cast<int>(equipmentSlots.size()) <= WEAPON_SLOT) return nullptr;
    const EquipmentSlot* slot = equipmentSlots[WEAPON_SLOT].Get();
    return slot ? dynamic_cast<EquipmentItem*>(slot->Item()) : nullptr;
}

EquipmentSlot* Equipment::FindSlot(const Item* item) const {
    // Without this, a null item would match the first empty slot, and RemoveItem(nullptr) would
    // report success.
    if (!item) return nullptr;
    for (const auto& ref : equipmentSlots) {
        EquipmentSlot* slot = ref.Get();
        if (slot && slot->Item() == item) return slot;
    }
    return nullptr;
}

bool Equipment::IsEquipmentSlot(const ItemSlot& slot) const {
    for (const auto& ref : equipmentSlots) {
        if (ref.Get() == &slot) return true;
    }
    return false;
}

void Equipment::Awake() {
    // Starting from an empty list keeps a repeated call from listing slots twice.
    equipmentSlots.clear();
    if (transformParent) {
        for (EquipmentSlot* slot : transformParent->GetComponentsInChildren<EquipmentSlot>(true))
            equipmentSlots.emplace_back(slot);
    }
    CheckLayout();
    for (const auto& ref : equipmentSlots) {
        EquipmentSlot* slot = ref.Get();
        // Each lambda raises the panel's event of the same name with the slot that fired, so a
        // listener subscribes once and still learns which slot it was.
        Listen(slot->OnClickEvent, [this](ItemSlot* s) { OnClickEvent(s); });
        Listen(slot->OnBeginDragEvent, [this](ItemSlot* s) { OnBeginDragEvent(s); });
        Listen(slot->OnDragEvent, [this](ItemSlot* s) { OnDragEvent(s); });
        Listen(slot->OnEndDragEvent, [this](ItemSlot* s) { OnEndDragEvent(s); });
        Listen(slot->OnDropEvent, [this](ItemSlot* s) { OnDropEvent(s); });
    }
}

// The attack and the portrait read the weapon from index 5, and AddItem only ever fills the first slot
// of a type: a panel breaking either rule cannot work, so it is a data fault.
void Equipment::CheckLayout() const {
    // The size test comes first, so the index is read only when it exists.
    if (static_cast<int>(equipmentSlots.size()) <= WEAPON_SLOT ||
        equipmentSlots[WEAPON_SLOT]->equipmentType != EquipmentType::Weapon) {
        ItemSlot::ReportFault(*this, "the sixth equipment slot (index 5) must take the Weapon type");
    }
    for (size_t i = 0; i < equipmentSlots.size(); ++i) {
        // With j below i each pair is compared once: three slots of one type give three reports,
        // (0,1), (0,2) and (1,2).
        for (size_t j = 0; j < i; ++j) {
            if (equipmentSlots[i]->equipmentType != equipmentSlots[j]->equipmentType) continue;
            ItemSlot::ReportFault(*equipmentSlots[i],
                                  "equipment slots " + std::to_string(j) + " and " + std::to_string(i) +
                                      " both take " + NameOf(equipmentSlots[i]->equipmentType));
        }
    }
}

void Equipment::Fields(engine::FieldVisitor& v) {
    v("transformParent", transformParent);
}
