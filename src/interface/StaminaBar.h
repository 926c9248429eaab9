/*
 * Supplies VitalBar with the three stamina sources it needs; all other behaviour is inherited from
 * the base class.
 */
#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "interface/VitalBar.h"

/// The adventurer's stamina on the display.
class StaminaBar : public VitalBar {
  public:
    EH_COMPONENT(StaminaBar)

  protected:
    engine::Event<float>& Heard(PlayerStat& player) const override;
    float Current(const PlayerStat& player) const override;
    Stat& Maximum(PlayerStat& player) const override;
};
