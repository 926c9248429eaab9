#pragma once
#include "stats/Effect.h"

/// Marker shown while the repulsive feint lasts; does nothing itself.
class RepulsiveFeintEffect : public Effect {
  public:
    EH_EFFECT(RepulsiveFeintEffect)
};
