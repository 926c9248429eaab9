#pragma once
#include "stats/Effect.h"

/// Critical boost: from the first tick, the adventurer's critical chance gains (A + 10) % and critical
/// damage 5 A %, A the agility value; both go at removal.
class CritUpEffect : public Effect {
  public:
    EH_EFFECT(CritUpEffect)

    void ApplyEffect() override;
    void RemoveEffect() override;
};
