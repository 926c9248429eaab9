#pragma once
#include <string>

#include "dungeon/Station.h"
#include "engine/scene/ComponentRegistry.h"

/// The resting spot: the adventurer's maximum stamina raised by half for the rest of its life.
class Chill : public Station {
  public:
    EH_COMPONENT(Chill)
    std::string GetActionName() const override { return "Rest"; }

  protected:
    void Serve(PlayerStat& player) override;
    const char* SoundName() const override { return "Rest"; }
};
