/*
 * Adds no fields of its own; the constant Refused() returns is its whole rule.
 */
#pragma once
#include "traits/RequirementTrait.h"

/// Requirement: refuses magic weapons.
class DoesNotKnowNumbers : public RequirementTrait {
  public:
    EH_ASSET_KIND(DoesNotKnowNumbers)
    AttackType Refused() const override { return AttackType::Magic; }
};
