#pragma once
#include "stats/Effect.h"

/// Restores the adventurer's health by the intensity each tick.
class HPRegenEffect : public Effect {
  public:
    EH_EFFECT(HPRegenEffect)

    void ApplyEffect() override;
};
