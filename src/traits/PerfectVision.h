#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum stamina.
class PerfectVision : public ModifierTrait {
  public:
    EH_ASSET_KIND(PerfectVision)
    Stat& Target(PlayerStat& stats) const override;
};
