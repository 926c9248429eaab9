#pragma once
#include <memory>
#include <vector>

#include "items/Contract.h"

/// The adventurer's contracts, in the order accepted: at most three regular ones and one major one.
/// The holder owns its copies; a contract that leaves it (Remove) stops counting.
class ContractHolder {
  public:
    static constexpr size_t kRoom = 4;

    ContractHolder() { contracts.reserve(kRoom); }
    ContractHolder(const ContractHolder&) = delete;
    ContractHolder& operator=(const ContractHolder&) = delete;

    /// Appends the contract and starts it when the rules take it (then `contract` is moved from and the
    /// held copy returned); a refused one stays with the caller and null comes back.
    Contract* Add(std::unique_ptr<Contract>& contract);
    /// Whether the rules would take a contract of this type now.
    bool Accepts(Contract::contractType type) const;
    /// Takes that very contract out (it stops counting) and hands it back; null when it is not held.
    std::unique_ptr<Contract> Remove(const Contract* contract);
    /// The count equals the room (4).
    bool IsFull() const { return contracts.size() >= kRoom; }
    /// The first held contract with that ID, or null.
    Contract* FindContract(int id) const;
    bool HasMainContract() const { return _hasMainContract; }
    const std::vector<std::unique_ptr<Contract>>& Contracts() const { return contracts; }

  private:
    std::vector<std::unique_ptr<Contract>> contracts;
    bool _hasMainContract = false;
};
