/*
 * Supplies melee as the refused kind for the inherited equipment check.
 */
#pragma once
#include "traits/RequirementTrait.h"

/// Requirement: refuses melee weapons.
class InjuredHands : public RequirementTrait {
  public:
    EH_ASSET_KIND(InjuredHands)
    AttackType Refused() const override { return AttackType::Melee; }
};
