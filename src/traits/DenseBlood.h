#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the bleed resistance (made without a source).
class DenseBlood : public ModifierTrait {
  public:
    EH_ASSET_KIND(DenseBlood)
    Stat& Target(PlayerStat& stats) const override;
    bool HasSource() const override { return false; }
};
