#pragma once
#include "stats/Effect.h"

/// Restores the adventurer's mana by the intensity each tick.
class MPRegEffect : public Effect {
  public:
    EH_EFFECT(MPRegEffect)

    void ApplyEffect() override;
};
