#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "items/ContractRecordLink.h"
#include "stats/ContractLink.h"
#include "tavern/ContractHolder.h"

/// The adventurer's contract holder, which survives scene loads with the adventurer: the boss's death
/// counts on it (ContractLink), the player record saves and loads it (ContractRecordLink), the master's
/// window and the quest book read the current one. A load replaces the holder; its old copies stop.
class PlayerContracts : public ContractLink, public ContractRecordLink {
  public:
    /// The one registered at start-up.
    static PlayerContracts& Instance();
    /// The current holder (made on first use).
    static ContractHolder& Holder();
    /// A new, empty holder in place of the current one (a new adventurer); listeners hear it.
    static void Reset();

    void CountBossContract() override;
    std::vector<std::array<int32_t, 2>> ContractRows() const override;
    /// Rows naming an unknown ID, or refused by the rules, are dropped with a warning; a negative score
    /// loads as 0.
    void LoadContracts(const std::vector<std::array<int32_t, 2>>& rows) override;

    /// Raised after the holder was replaced.
    engine::Event<ContractHolder*> OnHolderReplaced;

  private:
    PlayerContracts();
    std::unique_ptr<ContractHolder> _holder;
};
