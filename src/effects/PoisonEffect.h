#pragma once
#include "stats/Effect.h"

/// Poison: effect damage each tick; slows the bearer by 0.4 of its speed from the first tick and gives
/// 0.4 of the base speed back at removal (only when the slow was made).
class PoisonEffect : public Effect {
  public:
    EH_EFFECT(PoisonEffect)

    static constexpr float SLOW = 0.4f;

    void ApplyEffect() override;
    void RemoveEffect() override;
};
