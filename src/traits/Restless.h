#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the dodge chance.
class Restless : public ModifierTrait {
  public:
    EH_ASSET_KIND(Restless)
    Stat& Target(PlayerStat& stats) const override;
};
