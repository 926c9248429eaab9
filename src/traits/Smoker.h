#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum stamina.
class Smoker : public ModifierTrait {
  public:
    EH_ASSET_KIND(Smoker)
    Stat& Target(PlayerStat& stats) const override;
};
