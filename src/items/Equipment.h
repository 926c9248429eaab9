#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class EquipmentItem;
class EquipmentSlot;
class Item;
class ItemSlot;
namespace engine {
class GameObject;
}

/// The worn equipment: one slot per equipment type, the weapon's the sixth (index 5). Each slot's
/// notifications are passed on through the panel's own.
class Equipment : public engine::Component {
  public:
    EH_COMPONENT(Equipment)
    static constexpr int WEAPON_SLOT = 5;

    /// Into the first slot of the item's type (even when a later one of the type is empty); `previous`
    /// gets what it held. False, previous none, when no slot takes that type.
    bool AddItem(EquipmentItem* item, EquipmentItem*& previous);
    /// Empties the first slot holding this very item.
    bool RemoveItem(const Item* item);
    /// The weapon slot's item, or none.
    EquipmentItem* GetWeaponItem() const;
    /// The first slot holding this very item, or null.
    EquipmentSlot* FindSlot(const Item* item) const;
    bool IsEquipmentSlot(const ItemSlot& slot) const;
    const std::vector<engine::Ref<EquipmentSlot>>& EquipmentSlots() const { return equipmentSlots; }

    /// Collects the slots, checks the layout, passes the notifications on.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> transformParent;

    engine::Event<ItemSlot*> OnClickEvent;
    engine::Event<ItemSlot*> OnBeginDragEvent;
    engine::Event<ItemSlot*> OnDragEvent;
    engine::Event<ItemSlot*> OnEndDragEvent;
    engine::Event<ItemSlot*> OnDropEvent;

  private:
    void CheckLayout() const;
    std::vector<engine::Ref<EquipmentSlot>> equipmentSlots;
};
