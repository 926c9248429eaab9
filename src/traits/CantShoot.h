#pragma once
#include "traits/RequirementTrait.h"

/// Requirement: refuses bows and crossbows.
class CantShoot : public RequirementTrait {
  public:
    EH_ASSET_KIND(CantShoot)
    AttackType Refused() const override { return AttackType::Range; }
};
