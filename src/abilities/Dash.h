#pragma once
#include "abilities/ActiveAbility.h"

namespace engine {
class Template;
}

/// Dash: a push along the facing of mass × bounce, control stopped for 0.4 s, the movement's trail for
/// 1 s, and a hit zone that follows the adventurer and deals Strength + trunc(weapon bonus × 0.75).
class Dash : public ActiveAbility {
  public:
    EH_ASSET_KIND(Dash)

    static constexpr float kControlStop = 0.4f;
    static constexpr float kTrailTime = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    /// No hit-zone template is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    /// The zone's damage for a Strength base value and a weapon bonus, the product taken in double.
    static float ZoneDamage(float strength, float weaponDamage);

    const engine::Template* DamageArea = nullptr;
    float bounce = 0.0f;
    float _weaponDamage = 0.0f;
};
