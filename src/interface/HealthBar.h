/*
 * Ties health to VitalBar through three overrides for the event, the current value and the
 * maximum, and has fractions rounded up.
 */
#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "interface/VitalBar.h"

/// The adventurer's health on the display.
class HealthBar : public VitalBar {
  public:
    EH_COMPONENT(HealthBar)

  protected:
    engine::Event<float>& Heard(PlayerStat& player) const override;
    float Current(const PlayerStat& player) const override;
    Stat& Maximum(PlayerStat& player) const override;
    bool RoundsUpFraction() const override { return true; }
};
