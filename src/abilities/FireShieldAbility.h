#pragma once
#include "abilities/ActiveAbility.h"

namespace engine {
class Template;
}

/// Fire shield: the _fireShield template at the adventurer, as its child (it moves with him), gone after 5 s.
class FireShieldAbility : public ActiveAbility {
  public:
    EH_ASSET_KIND(FireShieldAbility)

    static constexpr float kLifeTime = 5.0f;

    void Fields(engine::FieldVisitor& v) override;
    /// No template, or one without a FireShield, is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const engine::Template* _fireShield = nullptr;
};
