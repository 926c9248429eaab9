#pragma once
#include "items/UsableItem.h"

/// Ends a dungeon run early as a victory. In the tavern it does nothing and goes back into the inventory.
class TeleportStone : public UsableItem {
  public:
    EH_ASSET_KIND(TeleportStone)
    void Fields(engine::FieldVisitor& v) override;
    /// In "Tavern" or "StartTavern": back into the inventory (the unit the caller has just taken out).
    /// Elsewhere: the head-up display hidden and VictoryPanel made.
    void Use() override;

    const engine::Template* VictoryPanel = nullptr;
};
