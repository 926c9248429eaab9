#pragma once
#include "traits/ZeroingTrait.h"

/// Strength made absolute (its base 0; it recalculates what it derives); no Strength points.
class Dystrophic : public ZeroingTrait {
  public:
    EH_ASSET_KIND(Dystrophic)
    void Zero(PlayerStat& stats) const override;
    StatType Locked() const override { return StatType::Physique; }
};
