#pragma once
#include "engine/core/Registered.h"

/// The adventurer's movement as the statistics drive it (stun, freeze, slows, death).
/// player/ (PlayerMovement) implements it and registers at start-up (Register(this)), unregistering when it
/// goes; until then the statistics' calls do nothing.
class PlayerMovementLink : public engine::Registered<PlayerMovementLink> {
  public:
    virtual ~PlayerMovementLink() = default;
    virtual void StopPlayerMovement() = 0;
    virtual void StartPlayerMovement() = 0;
    /// percent: share of the base speed (0.4 is 40%).
    virtual void IncreasePlayerSpeed(float percent) = 0;
    virtual void DecreasePlayerSpeed(float percent) = 0;
};
