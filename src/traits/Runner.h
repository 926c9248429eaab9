#pragma once
#include "traits/Trait.h"

/// The movement's base speed raised by a share of the unchanging base speed.
class Runner : public Trait {
  public:
    EH_ASSET_KIND(Runner)
    void Fields(engine::FieldVisitor& v) override;
    void ApplyTrait(TraitHolder& holder) override;

    float share = 1.25f;
};
