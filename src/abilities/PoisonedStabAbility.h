#pragma once
#include "abilities/ActiveAbility.h"

/// Poisoned stab: its marker on the adventurer, and a copy of the poison on the one enemy within 1 unit
/// that the single-result query gives. With nobody in reach only the marker goes on.
class PoisonedStabAbility : public ActiveAbility {
  public:
    EH_ASSET_KIND(PoisonedStabAbility)

    static constexpr float kReach = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const Effect* _effect = nullptr;
    const Effect* _poisonEffect = nullptr;
};
