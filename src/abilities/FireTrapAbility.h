#pragma once
#include "abilities/ActiveAbility.h"

namespace engine {
class Template;
}

/// Fire trap: the _fireTrap template at the adventurer, left where it is, gone after 3 s.
class FireTrapAbility : public ActiveAbility {
  public:
    EH_ASSET_KIND(FireTrapAbility)

    static constexpr float kLifeTime = 3.0f;

    void Fields(engine::FieldVisitor& v) override;
    /// No template, or one without a FireTrap, is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const engine::Template* _fireTrap = nullptr;
};
