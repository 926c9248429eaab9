#pragma once
#include "stats/Effect.h"

/// Restores the adventurer's stamina by the intensity each tick.
class SPRegenEffect : public Effect {
  public:
    EH_EFFECT(SPRegenEffect)

    void ApplyEffect() override;
};
