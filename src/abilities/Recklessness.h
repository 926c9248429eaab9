#pragma once
#include "abilities/ActiveAbility.h"

class Effect;

/// Recklessness: a copy of _recklessnessEffect on the adventurer.
class Recklessness : public ActiveAbility {
  public:
    EH_ASSET_KIND(Recklessness)

    void Fields(engine::FieldVisitor& v) override;
    /// No effect to apply is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const Effect* _recklessnessEffect = nullptr;
};
