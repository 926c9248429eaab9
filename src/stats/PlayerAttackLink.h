#pragma once
#include "engine/core/Registered.h"

/// Whether the adventurer may attack, as the statistics decide it (stun, death).
/// player/ (PlayerAttack) implements it and registers at start-up (Register(this)), unregistering when it
/// goes; until then the statistics' calls do nothing.
class PlayerAttackLink : public engine::Registered<PlayerAttackLink> {
  public:
    virtual ~PlayerAttackLink() = default;
    virtual void SetAttackAllowed(bool allowed) = 0;
};
