#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum mana.
class FiveHead : public ModifierTrait {
  public:
    EH_ASSET_KIND(FiveHead)
    Stat& Target(PlayerStat& stats) const override;
};
