#pragma once
#include "traits/Trait.h"

/// The movement's base speed lowered by a fixed amount.
class Lame : public Trait {
  public:
    EH_ASSET_KIND(Lame)
    void Fields(engine::FieldVisitor& v) override;
    void ApplyTrait(TraitHolder& holder) override;

    float amount = 1.0f;
};
