#pragma once
#include "items/Item.h"

class PlayerStat;
namespace engine {
class Template;
}

/// Base of the consumables: using one changes the adventurer's statistics (ModifyStats), whatever the
/// vital's level, and plays "Bottle". The caller (a tooltip or a quick slot) takes the unit out.
class UsableItem : public Item {
  public:
    EH_ASSET_KIND(UsableItem)

    void Use() override;
    /// Nothing in the base.
    virtual void ModifyStats() {}

  protected:
    /// The adventurer's statistics, or null when there is no adventurer.
    static PlayerStat* Adventurer();
    /// The visual at the adventurer's position, unrotated.
    static void SpawnAtAdventurer(const engine::Template* visual);
};
