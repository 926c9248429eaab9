#pragma once
#include "stats/Effect.h"

/// Recklessness: from the first tick the bearer's physical damage gains a flat
/// trunc(100 * 0.015 S / (0.015 S + 1)), S the adventurer's strength value; it goes at removal.
class RecklessnessEffect : public Effect {
  public:
    EH_EFFECT(RecklessnessEffect)

    void ApplyEffect() override;
    void RemoveEffect() override;
    /// The flat damage bonus for a strength value.
    static float DamageBonus(float strength);
};
