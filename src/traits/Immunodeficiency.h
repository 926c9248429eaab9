#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the poison resistance (made without a source).
class Immunodeficiency : public ModifierTrait {
  public:
    EH_ASSET_KIND(Immunodeficiency)
    Stat& Target(PlayerStat& stats) const override;
    bool HasSource() const override { return false; }
};
