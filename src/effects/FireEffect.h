#pragma once
#include "stats/Effect.h"

/// Burning: effect damage to the bearer each tick.
class FireEffect : public Effect {
  public:
    EH_EFFECT(FireEffect)

    void ApplyEffect() override;
};
