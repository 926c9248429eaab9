#pragma once
#include "traits/ModifierTrait.h"

/// A modifier on the maximum health.
class BeatenAsAChild : public ModifierTrait {
  public:
    EH_ASSET_KIND(BeatenAsAChild)
    Stat& Target(PlayerStat& stats) const override;
};
