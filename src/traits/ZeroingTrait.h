#pragma once
#include "stats/StatType.h"
#include "traits/Trait.h"

class CharacterAttribute;
class PlayerStat;

/// A trait that sets one attribute's own base value to 0; the point panels then refuse points for it.
class ZeroingTrait : public Trait {
  public:
    void ApplyTrait(TraitHolder& holder) override;
    /// Sets the base to 0 (Strength also recalculates what it derives).
    virtual void Zero(PlayerStat& stats) const = 0;
    /// The attribute it locks.
    virtual StatType Locked() const = 0;
};
