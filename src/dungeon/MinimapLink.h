#pragma once
#include "engine/core/Registered.h"

/// The minimap, filled by the head-up display when it lands; until then fights lock without it.
class MinimapLink : public engine::Registered<MinimapLink> {
  public:
    virtual void ShowMap() = 0;
    virtual void HideMap() = 0;

  protected:
    ~MinimapLink() = default;
};
