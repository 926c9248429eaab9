#pragma once
#include "stats/Effect.h"

/// Bleeding: effect damage to the bearer each tick.
class BleedEffect : public Effect {
  public:
    EH_EFFECT(BleedEffect)

    void ApplyEffect() override;
};
