#pragma once
#include "abilities/ActiveAbility.h"

/// Repulsive feint: its marker on the adventurer, and every enemy within 2 units (behind too) pushed the
/// way the adventurer faces, with no damage.
class RepulsiveFeintAbility : public ActiveAbility {
  public:
    EH_ASSET_KIND(RepulsiveFeintAbility)

    static constexpr float kReach = 2.0f;
    static constexpr float kPower = 750000.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const Effect* _effect = nullptr;
};
