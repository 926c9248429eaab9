#pragma once
#include "traits/Trait.h"

/// No dodging at all, for some protection: the dodge chance's base to 0 and a multiplier keeping it at 0
/// through every later recalculation, and a Flat bonus (without a source) on the physical protection.
class DwarvenCurse : public Trait {
  public:
    EH_ASSET_KIND(DwarvenCurse)
    void Fields(engine::FieldVisitor& v) override;
    void ApplyTrait(TraitHolder& holder) override;

    float protection = 4.0f;
    /// PercentMult on the dodge chance; -1 holds it at 0.
    float dodgeMultiplier = -1.0f;
};
