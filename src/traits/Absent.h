#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the daze resistance (made without a source).
class Absent : public ModifierTrait {
  public:
    EH_ASSET_KIND(Absent)
    Stat& Target(PlayerStat& stats) const override;
    bool HasSource() const override { return false; }
};
