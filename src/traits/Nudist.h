#pragma once
#include "traits/RequirementTrait.h"

/// Requirement: refuses everything that is not a weapon.
class Nudist : public RequirementTrait {
  public:
    EH_ASSET_KIND(Nudist)
    AttackType Refused() const override { return AttackType::None; }
};
