#pragma once
#include "items/MeleeWeapon.h"

/// A blade whose blow splashes: only the nearest collider in the circle is struck, and everything else
/// within splashRadius of it takes a third of the damage (never critical, never pushed).
class SplashSword : public MeleeWeapon {
  public:
    EH_ASSET_KIND(SplashSword)
    void Fields(engine::FieldVisitor& v) override;
    /// A positive splash radius.
    void Validate(engine::AssetCheck& check) const override;
    void Attack(float physicalDamage, float magicDamage) override;

    float splashRadius = 1.0f;
};
