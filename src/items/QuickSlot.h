#pragma once
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/ItemSlot.h"

class QuickSlotOnScene;

/// A quick slot of the inventory: holds consumables only, mirrored by a head-up button whose tap uses
/// one unit. A drop onto it raises OnQuickDropEvent (the character manager decides what it takes).
class QuickSlot : public ItemSlot {
  public:
    EH_COMPONENT(QuickSlot)

    /// None or a consumable.
    bool CanReceiveItem(const ::Item* other) const override;
    /// Raises OnQuickDropEvent, refreshes the mirror and plays "QuickSlot".
    void Dropped() override;
    /// Uses one unit: nothing when empty.
    void UseItem();
    /// Shows this slot on its head-up button.
    void RefreshMirror();
    /// Takes a head-up button as mirror: its taps use the item from then on.
    void SetMirror(QuickSlotOnScene* mirror);

    /// Uses the item on a tap of the mirror.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<QuickSlotOnScene> quickSlotOnScene;
    engine::Event<QuickSlot*> OnQuickDropEvent;

  protected:
    /// The mirror follows every change.
    void Refresh() override;

  private:
    engine::EventSubscription _mirrorTap;
};
