#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the freeze resistance (made without a source).
class Flamingheart : public ModifierTrait {
  public:
    EH_ASSET_KIND(Flamingheart)
    Stat& Target(PlayerStat& stats) const override;
    bool HasSource() const override { return false; }
};
