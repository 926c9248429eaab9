#pragma once
#include "traits/EquipmentBoundTrait.h"

/// Equipment-bound: bows raise the physical damage.
class Hunter : public EquipmentBoundTrait {
  public:
    EH_ASSET_KIND(Hunter)
    bool Matches(const EquipmentItem& item) const override;
    Stat& Target(PlayerStat& stats) const override;
};
