#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/EquipmentType.h"
#include "items/ItemSlot.h"

class EquipmentItem;

/// An equipment slot: takes one equipment type, only what the adventurer may wear, no count label.
/// Its silhouette shows while it is empty; its highlight marks it as a place for the dragged item.
class EquipmentSlot : public ItemSlot {
  public:
    EH_COMPONENT(EquipmentSlot)

    ::EquipmentType EquipmentType() const { return equipmentType; }
    /// None; or an equipment item of the slot's type whose requirements the adventurer meets.
    bool CanReceiveItem(const ::Item* other) const override;
    /// The adventurer's attributes reach the item's requirements (and its traits allow it).
    bool HasNeededStats(const EquipmentItem& other) const;
    void HighLight();
    void EndHighLight();

    /// Finds the icon only.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::ui::Image> shadowedIcon;
    engine::Ref<engine::ui::Image> highLight;
    ::EquipmentType equipmentType = ::EquipmentType::Weapon;

  protected:
    void Refresh() override;
};
