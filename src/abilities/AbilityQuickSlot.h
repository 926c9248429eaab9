#pragma once
#include "abilities/AbilitySlot.h"
#include "engine/core/EventSubscription.h"

class AbilitySlotOnScene;

/// A slot of the ability quick bar: drives its head-up button, casts on the button's press and starts
/// the button's cooldown. Never locked for learning; learned (draggable, to swap) when the data says so.
class AbilityQuickSlot : public AbilitySlot {
  public:
    EH_COMPONENT(AbilityQuickSlot)

    /// The button pressed: an ActiveAbility casts, then the button cools down for its coolDownTime.
    /// Anything else does nothing and starts no cooldown.
    void Activate(AbilitySlotOnScene* button);
    /// Listens to the button's presses (the manager calls it, so a closed window's bar casts too).
    void ListenToButton();
    /// Shows its ability on the button.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<AbilitySlotOnScene> abilitySlotOnScene;

  protected:
    void Paint() override;

  private:
    engine::EventSubscription _press;
};
