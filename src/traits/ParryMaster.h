#pragma once
#include "traits/Trait.h"

/// No effect on play beyond its text.
class ParryMaster : public Trait {
  public:
    EH_ASSET_KIND(ParryMaster)
};
