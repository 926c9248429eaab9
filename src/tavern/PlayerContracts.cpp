/*
 * Owns the holder of the adventurer's contracts and turns it into saved rows of ID and score and
 * back. The single instance registers itself with both links when it is built, which g_registered
 * brings about during static initialization. Reset and LoadContracts put a new holder in place,
 * free the old one and then announce the new one, so a reference taken from Holder() must not be
 * kept across either call.
 */
#include "tavern/PlayerContracts.h"

#include <string>

#include "engine/core/Log.h"
#include "items/ItemsDatabase.h"

namespace {
constexpr int kBossContract = 3;
// Registers the links before the game starts.
[[maybe_unused]] PlayerContracts& g_registered = PlayerContracts::Instance();
}  // namespace

PlayerContracts::PlayerContracts() : _holder(std::make_unique<ContractHolder>()) {
    ContractLink::Register(this);
    ContractRecordLink::Register(this);
}

PlayerContracts& PlayerContracts::Instance() {
    // Built on first use, so a caller in another file's static initialization gets a finished
    // object whatever the order.
    static PlayerContracts instance;
    return instance;
}

ContractHolder& PlayerContracts::Holder() {
    return *Instance()._holder;
}

void PlayerContracts::Reset() {
    PlayerContracts& self = Instance();
    auto fresh = std::make_unique<ContractHolder>();
    // The new holder is in place before the old one is destroyed, so code that runs during the
    // destruction and calls Holder() finds a live one.
    self._holder.swap(fresh);
    // The old holder goes now: its kill contracts unsubscribe with it.
    fresh.reset();
    self.OnHolderReplaced(self._holder.get());
}

void PlayerContracts::CountBossContract() {
    // Nothing happens when the adventurer does not hold this contract.
    if (Contract* boss = _holder->FindContract(kBossContract)) ++boss->_currentScore;
}

std::vector<std::array<int32_t, 2>> PlayerContracts::ContractRows() const {
    std::vector<std::array<int32_t, 2>> rows;
    for (const auto& c : _holder->Contracts()) rows.push_back({c->ID, c->_currentScore});
    return rows;
}

void PlayerContracts::LoadContracts(const std::vector<std::array<int32_t, 2>>& rows) {
    // Rows are read into a separate holder, so the current contracts stay in force until the last
    // row is done.
    auto fresh = std::make_unique<ContractHolder>();
    const ItemsDatabase* catalogue = ItemsDatabase::Instance.Get();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = "Player record: contractsData[" + std::to_string(i) + "] ";
        const Contract* asset = catalogue ? catalogue->GetContractByID(rows[i][0]) : nullptr;
        if (!asset) {
            engine::Log::Warning(where + "names no contract (ID " + std::to_string(rows[i][0]) + "); dropped");
            continue;
        }
        std::unique_ptr<Contract> copy = asset->CopyAs<Contract>();
        if (!copy) continue;
        // The holder's rules in Add see a score of 0; the saved score is set only on a contract
        // they have accepted.
        copy->_currentScore = 0;
        Contract* held = fresh->Add(copy);
        if (!held) {
            engine::Log::Warning(where + "is refused by the holder's rules (ID " + std::to_string(rows[i][0]) +
                                 "); dropped");
            continue;
        }
        int score = rows[i][1];
        if (score < 0) {
            engine::Log::Warning(where + "has a negative score " + std::to_string(score) + "; loaded as 0");
            score = 0;
        }
        held->_currentScore = score;
    }
    _holder.swap(fresh);
    fresh.reset();
    OnHolderReplaced(_holder.get());
}
