#pragma once
#include "traits/Trait.h"

/// No effect on play beyond its text.
class Addicted : public Trait {
  public:
    EH_ASSET_KIND(Addicted)
};
