#pragma once
#include "items/UsableItem.h"

class Effect;

/// Starts a timed effect on the adventurer: a fresh copy of `effect` with the potion's ticks, intensity
/// and icon (the asset itself is never changed).
class RegenPortion : public UsableItem {
  public:
    EH_ASSET_KIND(RegenPortion)
    void Fields(engine::FieldVisitor& v) override;
    /// Negative ticks or intensity are load errors.
    void Validate(engine::AssetCheck& check) const override;
    void ModifyStats() override;

    int EffectIntensity = 0;
    int Ticks = 0;
    Effect* effect = nullptr;
};
