#pragma once
#include "traits/Trait.h"

/// No effect on play beyond its text.
class WasNotAccepted : public Trait {
  public:
    EH_ASSET_KIND(WasNotAccepted)
};
