#pragma once
#include "items/MeleeWeapon.h"

/// A blade that casts its cut at a locked target out of reach: beyond meleAttackRange it pays a second
/// time and launches rangeProjectile with (1 - damageReduction) of the damage; within it, it strikes as a
/// melee weapon.
class MeleRangeWeapon : public MeleeWeapon {
  public:
    EH_ASSET_KIND(MeleRangeWeapon)
    void Fields(engine::FieldVisitor& v) override;
    /// damageReduction within 0..1, a positive melee range and a projectile template.
    void Validate(engine::AssetCheck& check) const override;
    void Attack(float physicalDamage, float magicDamage) override;

    float damageReduction = 0.35f;
    float meleAttackRange = 1.4f;
    const engine::Template* rangeProjectile = nullptr;
};
