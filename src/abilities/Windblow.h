#pragma once
#include "abilities/ActiveAbility.h"

/// Wind blow: one physical and one magic point to every enemy within attackRange, each pushed away from
/// the adventurer, then the attack event of a melee swing. While the adventurer's own attack runs it does
/// nothing (the button still cools down).
class Windblow : public ActiveAbility {
  public:
    EH_ASSET_KIND(Windblow)

    static constexpr float kPower = 100000.0f;

    void Fields(engine::FieldVisitor& v) override;
    /// A reach of 0 or less is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    float attackRange = 1.5f;
};
