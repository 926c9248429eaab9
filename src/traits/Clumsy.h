#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the dodge chance.
class Clumsy : public ModifierTrait {
  public:
    EH_ASSET_KIND(Clumsy)
    Stat& Target(PlayerStat& stats) const override;
};
