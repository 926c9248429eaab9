#pragma once
#include "items/UsableItem.h"

/// Restores health (spent at full health too: health stays at its maximum).
class HealthPotion : public UsableItem {
  public:
    EH_ASSET_KIND(HealthPotion)
    void Fields(engine::FieldVisitor& v) override;
    /// ModifyHealth on the adventurer, then the visual at the adventurer.
    void ModifyStats() override;

    int healthBonus = 0;
    const engine::Template* healFX = nullptr;
};
