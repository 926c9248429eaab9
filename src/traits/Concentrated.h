#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum stamina.
class Concentrated : public ModifierTrait {
  public:
    EH_ASSET_KIND(Concentrated)
    Stat& Target(PlayerStat& stats) const override;
};
