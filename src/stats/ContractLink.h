#pragma once
#include "engine/core/Registered.h"

/// The adventurer's contracts as a boss's death counts toward them.
/// tavern/ (PlayerContracts) implements it and registers at start-up (Register(this)), unregistering when it
/// goes; until then the statistics' calls do nothing.
class ContractLink : public engine::Registered<ContractLink> {
  public:
    virtual ~ContractLink() = default;
    /// FindContract(3), and when held, its score up by one.
    virtual void CountBossContract() = 0;
};
