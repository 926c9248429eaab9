#pragma once
#include <string>

#include "dungeon/Station.h"
#include "engine/scene/ComponentRegistry.h"

/// The magical stone: the adventurer's maximum mana raised by half for the rest of its life.
class MagicalCtone : public Station {
  public:
    EH_COMPONENT(MagicalCtone)
    std::string GetActionName() const override { return "Use"; }

  protected:
    void Serve(PlayerStat& player) override;
    const char* SoundName() const override { return "MagicalStone"; }
};
