#pragma once
#include "traits/EquipmentBoundTrait.h"

/// Equipment-bound: fire magic weapons raise the magic damage.
class Pyromaniac : public EquipmentBoundTrait {
  public:
    EH_ASSET_KIND(Pyromaniac)
    bool Matches(const EquipmentItem& item) const override;
    Stat& Target(PlayerStat& stats) const override;
};
