#pragma once
#include "traits/ZeroingTrait.h"

/// Intelligence made absolute (its base 0; it leaves what it derives until the next recalculation); no Intelligence points.
class Idiot : public ZeroingTrait {
  public:
    EH_ASSET_KIND(Idiot)
    void Zero(PlayerStat& stats) const override;
    StatType Locked() const override { return StatType::Mind; }
};
