#pragma once
#include "traits/EquipmentBoundTrait.h"

/// Equipment-bound: crossbows raise the physical damage.
class EagleEye : public EquipmentBoundTrait {
  public:
    EH_ASSET_KIND(EagleEye)
    bool Matches(const EquipmentItem& item) const override;
    Stat& Target(PlayerStat& stats) const override;
};
