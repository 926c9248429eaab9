#pragma once
#include "stats/Effect.h"

/// Stun: the bearer has no control from the first tick until removal.
class StunEffect : public Effect {
  public:
    EH_EFFECT(StunEffect)

    void ApplyEffect() override;
    void RemoveEffect() override;
};
