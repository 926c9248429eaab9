#pragma once
#include "engine/core/Registered.h"

/// The boss room's way out, opened when the boss dies.
/// dungeon/ (BossFightPortal) implements it and registers at start-up (Register(this)), unregistering when it
/// goes; until then the statistics' calls do nothing.
class PortalLink : public engine::Registered<PortalLink> {
  public:
    virtual ~PortalLink() = default;
    /// TurnThePortal() and the boss health bar hidden.
    virtual void OpenPortal() = 0;
};
