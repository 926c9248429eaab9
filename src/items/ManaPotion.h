#pragma once
#include "items/UsableItem.h"

/// Restores mana.
class ManaPotion : public UsableItem {
  public:
    EH_ASSET_KIND(ManaPotion)
    void Fields(engine::FieldVisitor& v) override;
    /// ModifyMana on the adventurer, then the visual at the adventurer.
    void ModifyStats() override;

    int manaBonus = 0;
    const engine::Template* effectFX = nullptr;
};
