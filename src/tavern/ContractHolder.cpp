/*
 * Keeps the accepted contracts within their limits: Add asks Accepts before it stores one, and Add
 * and Remove together keep _hasMainContract in step with the list, which Accepts relies on.
 */
#include "tavern/ContractHolder.h"

#include <algorithm>

#include "tavern/KillWithWeapon.h"

bool ContractHolder::Accepts(Contract::contractType type) const {
    const size_t n = contracts.size();
    if (type == Contract::contractType::Major) return !_hasMainContract;
    // n counts the major contract too, so with one held, n = 3 means two regular ones and room for
    // a third.
    return _hasMainContract ? n <= 3 : n < 3;
}

Contract* ContractHolder::Add(std::unique_ptr<Contract>& contract) {
    if (!contract || !Accepts(contract->type)) return nullptr;
    if (contract->type == Contract::contractType::Major) _hasMainContract = true;
    contracts.push_back(std::move(contract));
    Contract* held = contracts.back().get();
    held->StartContract();
    return held;
}

std::unique_ptr<Contract> ContractHolder::Remove(const Contract* contract) {
    // Matched by address, so a different contract with the same ID is not taken.
    auto it = std::find_if(contracts.begin(), contracts.end(), [&](const auto& c) { return c.get() == contract; });
    if (it == contracts.end()) return nullptr;
    std::unique_ptr<Contract> out = std::move(*it);
    contracts.erase(it);
    if (out->type == Contract::contractType::Major) _hasMainContract = false;
    if (auto* kill = dynamic_cast<KillWithWeapon*>(out.get())) kill->StopContract();
    return out;
}

Contract* ContractHolder::FindContract(int id) const {
    for (const auto& c : contracts)
        if (c->ID == id) return c.get();
    return nullptr;
}
