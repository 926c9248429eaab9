#pragma once

class EquipmentItem;

/// A trait's equipment requirement: the one in force (PlayerStat::EquipmentTraitReq) has its say after the
/// attribute requirements when the adventurer puts something on. Declared here, below the items and the
/// traits, so the statistics can hold it; traits/ implements it.
class ITraitReqired {
  public:
    virtual ~ITraitReqired() = default;
    /// True when the item may be worn (always for no item).
    virtual bool ISAppropriate(const EquipmentItem* item) const = 0;
};
