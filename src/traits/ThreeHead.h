#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum mana.
class ThreeHead : public ModifierTrait {
  public:
    EH_ASSET_KIND(ThreeHead)
    Stat& Target(PlayerStat& stats) const override;
};
