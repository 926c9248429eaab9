#pragma once
#include "stats/Effect.h"

/// Freeze or slow: from the first tick the bearer's speed is changed by _slowDown (1 holds it still, a
/// share below 1 slows it by that share). At removal a full freeze lets the bearer move again and a
/// partial one gives its share of the base speed back; nothing is undone when it never acted.
class FreezeEffect : public Effect {
  public:
    EH_EFFECT(FreezeEffect)

    void Fields(engine::FieldVisitor& v) override;
    void Validate(engine::AssetCheck& check) const override;
    void ApplyEffect() override;
    void RemoveEffect() override;

    float SlowDown() const { return _slowDown; }
    void SlowDown(float value) { _slowDown = value; }

  private:
    float _slowDown = 1.0f;
};
