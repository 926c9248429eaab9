#pragma once
#include "items/UsableItem.h"

/// Restores stamina.
class StaminaPotion : public UsableItem {
  public:
    EH_ASSET_KIND(StaminaPotion)
    void Fields(engine::FieldVisitor& v) override;
    /// ModifyStamina on the adventurer, then the visual at the adventurer.
    void ModifyStats() override;

    int staminaBonus = 0;
    const engine::Template* effectFX = nullptr;
};
