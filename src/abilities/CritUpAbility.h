#pragma once
#include "abilities/ActiveAbility.h"

class Effect;

/// Critical boost: a copy of _backstabEffect on the adventurer.
class CritUpAbility : public ActiveAbility {
  public:
    EH_ASSET_KIND(CritUpAbility)

    void Fields(engine::FieldVisitor& v) override;
    /// No effect to apply is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const Effect* _backstabEffect = nullptr;
};
