#pragma once
#include "traits/Trait.h"

/// No bag: the inventory keeps only its first slots in use, the rest hidden.
class NoBackPack : public Trait {
  public:
    EH_ASSET_KIND(NoBackPack)
    void Fields(engine::FieldVisitor& v) override;
    void ApplyTrait(TraitHolder& holder) override;

    int capacity = 1;
};
