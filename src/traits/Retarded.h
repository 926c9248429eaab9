#pragma once
#include "traits/ZeroingTrait.h"

/// Agility made absolute (its base 0; it leaves what it derives until the next recalculation); no Agility points.
class Retarded : public ZeroingTrait {
  public:
    EH_ASSET_KIND(Retarded)
    void Zero(PlayerStat& stats) const override;
    StatType Locked() const override { return StatType::Reaction; }
};
