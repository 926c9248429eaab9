/*
 * Ties mana to VitalBar through the same three overrides as HealthBar, but leaves the rounding of
 * fractions to the base.
 */
#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "interface/VitalBar.h"

/// The adventurer's mana on the display.
class ManaBar : public VitalBar {
  public:
    EH_COMPONENT(ManaBar)

  protected:
    engine::Event<float>& Heard(PlayerStat& player) const override;
    float Current(const PlayerStat& player) const override;
    Stat& Maximum(PlayerStat& player) const override;
};
