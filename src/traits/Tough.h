#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum health.
class Tough : public ModifierTrait {
  public:
    EH_ASSET_KIND(Tough)
    Stat& Target(PlayerStat& stats) const override;
};
