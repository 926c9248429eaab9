#pragma once
#include "traits/Trait.h"

class EquipmentItem;
class PlayerStat;
class Stat;

/// A trait that adds a PercentAdd modifier to one statistic while a matching piece is worn. It follows the
/// character manager's equipment changes: an outgoing match takes the trait's modifier back, an incoming
/// match puts one on, so at most one is ever in force (a replacement by another match keeps one).
class EquipmentBoundTrait : public Trait {
  public:
    void Fields(engine::FieldVisitor& v) override;
    void ApplyTrait(TraitHolder& holder) override;
    /// One equipment change of the slot (incoming, outgoing; either may be none).
    void EquipmentChanged(PlayerStat& stats, const EquipmentItem* incoming, const EquipmentItem* outgoing);

    virtual bool Matches(const EquipmentItem& item) const = 0;
    virtual Stat& Target(PlayerStat& stats) const = 0;

    /// The PercentAdd fraction (0.5 is +50 %).
    float value = 0.5f;
};
