#pragma once
#include "abilities/ActiveAbility.h"

class Effect;

/// Fury: a copy of furyEffect on the adventurer.
class Berserk : public ActiveAbility {
  public:
    EH_ASSET_KIND(Berserk)

    void Fields(engine::FieldVisitor& v) override;
    /// No effect to apply is a load error.
    void Validate(engine::AssetCheck& check) const override;
    void Activate() override;

    const Effect* furyEffect = nullptr;
};
