#pragma once
#include "traits/EquipmentBoundTrait.h"

/// Equipment-bound: two-handed melee weapons raise the physical damage.
class Woodcutter : public EquipmentBoundTrait {
  public:
    EH_ASSET_KIND(Woodcutter)
    bool Matches(const EquipmentItem& item) const override;
    Stat& Target(PlayerStat& stats) const override;
};
