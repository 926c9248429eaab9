#pragma once
#include "items/MeleeWeapon.h"

/// A reaching blade: instead of the circle, a ray as long as attackRange from the adventurer's collider
/// centre along the strike direction; only the first enemy or breakable on it is hit.
class ExtandedRangeMele : public MeleeWeapon {
  public:
    EH_ASSET_KIND(ExtandedRangeMele)
    void Attack(float physicalDamage, float magicDamage) override;
};
