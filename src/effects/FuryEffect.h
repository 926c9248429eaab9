#pragma once
#include "stats/Effect.h"

/// Fury: from the first tick the bearer's physical protection gains a flat 10000 and the adventurer's
/// health is remembered; at removal the health is set back to it (and announced) and the protection goes.
class FuryEffect : public Effect {
  public:
    EH_EFFECT(FuryEffect)

    static constexpr float PROTECTION = 10000.0f;

    void ApplyEffect() override;
    void RemoveEffect() override;

  private:
    float _lastHealthBeforeApply = 0.0f;
};
