#pragma once
#include "stats/Effect.h"

/// Marker shown while the poisoned stab's window lasts; does nothing itself.
class PoisonedStabEffect : public Effect {
  public:
    EH_EFFECT(PoisonedStabEffect)
};
