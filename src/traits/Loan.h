#pragma once
#include "traits/Trait.h"

/// Gold on credit: added to the bag once, when the adventurer is recruited (not again at each resume).
class Loan : public Trait {
  public:
    EH_ASSET_KIND(Loan)
    void Fields(engine::FieldVisitor& v) override;
    void ApplyTrait(TraitHolder& holder) override;

    int gold = 100;
};
