#pragma once
#include "traits/EquipmentBoundTrait.h"

/// Equipment-bound: one-handed melee weapons raise the physical damage.
class Swordsman : public EquipmentBoundTrait {
  public:
    EH_ASSET_KIND(Swordsman)
    bool Matches(const EquipmentItem& item) const override;
    Stat& Target(PlayerStat& stats) const override;
};
