#pragma once
#include "items/AttackType.h"
#include "stats/ITraitReqired.h"
#include "traits/Trait.h"

/// A trait that refuses one attack kind of equipment. Given, it becomes the requirement in force: only the
/// last one given counts.
class RequirementTrait : public Trait, public ITraitReqired {
  public:
    void ApplyTrait(TraitHolder& holder) override;
    /// True for no item or an item whose attack kind (Echo) is not the refused one.
    bool ISAppropriate(const EquipmentItem* item) const override;
    virtual AttackType Refused() const = 0;
};
