#pragma once
#include "engine/core/Registered.h"

class BossStats;

/// The boss room's way out, opened when the boss dies, and the boss's health bar.
/// dungeon/ (BossFightPortal) implements it and registers at start-up (Register(this)), unregistering when it
/// goes; until then the statistics' calls do nothing.
class PortalLink : public engine::Registered<PortalLink> {
  public:
    virtual ~PortalLink() = default;
    /// TurnThePortal() and the boss health bar hidden.
    virtual void OpenPortal() = 0;
    /// The boss is up (its first frame, after its level is set): the boss bar shows and follows its
    /// health.
    virtual void BossAppeared(BossStats& boss) = 0;
};
