#pragma once
#include <string>

#include "dungeon/Station.h"
#include "engine/scene/ComponentRegistry.h"

/// The fountain: the adventurer's health full again (the health bar is told).
class HealthBox : public Station {
  public:
    EH_COMPONENT(HealthBox)
    std::string GetActionName() const override { return "Drink"; }

  protected:
    void Serve(PlayerStat& player) override;
    const char* SoundName() const override { return "Drink"; }
};
