#pragma once
#include "items/MeleeWeapon.h"

/// A vampiric blade: strikes as a melee weapon and heals the adventurer by a share of each hit, shown
/// above the adventurer in green.
class VladimirSword : public MeleeWeapon {
  public:
    EH_ASSET_KIND(VladimirSword)
    void Fields(engine::FieldVisitor& v) override;
    /// A share within 0..1.
    void Validate(engine::AssetCheck& check) const override;

    double VampiricPercentage = 0.05;

  protected:
    void OnHit(PlayerStat& stats, const Hit& hit, float magicDamage) override;
};
