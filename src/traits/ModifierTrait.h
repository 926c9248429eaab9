#pragma once
#include "stats/StatModifierType.h"
#include "traits/Trait.h"

class PlayerStat;
class Stat;

/// A trait that puts one modifier on one of the adventurer's statistics when given. Its order is its type;
/// its source is the trait, except for the kinds that put it on without one.
class ModifierTrait : public Trait {
  public:
    void Fields(engine::FieldVisitor& v) override;
    void ApplyTrait(TraitHolder& holder) override;

    virtual Stat& Target(PlayerStat& stats) const = 0;
    virtual bool HasSource() const { return true; }

    float value = 0.0f;
    StatModifierType modifierType = StatModifierType::PercentAdd;
};
