#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum health.
class Fragile : public ModifierTrait {
  public:
    EH_ASSET_KIND(Fragile)
    Stat& Target(PlayerStat& stats) const override;
};
