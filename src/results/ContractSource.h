#pragma once
#include <memory>
#include <vector>

#include "engine/core/Registered.h"

class Contract;

/// The adventurer's contract holder as the victory panel hands contracts in. The holder's owner
/// registers an implementation (Register(this)) while it exists; without one no contract is handed in.
class ContractSource : public engine::Registered<ContractSource> {
  public:
    virtual ~ContractSource() = default;
    /// The contracts held, in the holder's order.
    virtual std::vector<Contract*> HeldContracts() = 0;
    /// Takes `contract` out of the holder and gives the holder's copy to the caller (null when it was
    /// not held).
    virtual std::unique_ptr<Contract> RemoveContract(Contract* contract) = 0;
};
