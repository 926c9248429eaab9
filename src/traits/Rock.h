#pragma once
#include "traits/Trait.h"

/// No effect on play beyond its text.
class Rock : public Trait {
  public:
    EH_ASSET_KIND(Rock)
};
