#pragma once
#include "traits/EquipmentBoundTrait.h"

/// Equipment-bound: magical armour raises the magic protection.
class Cloak : public EquipmentBoundTrait {
  public:
    EH_ASSET_KIND(Cloak)
    bool Matches(const EquipmentItem& item) const override;
    Stat& Target(PlayerStat& stats) const override;
};
