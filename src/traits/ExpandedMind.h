#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum mana.
class ExpandedMind : public ModifierTrait {
  public:
    EH_ASSET_KIND(ExpandedMind)
    Stat& Target(PlayerStat& stats) const override;
};
