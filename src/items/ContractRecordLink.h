#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Registered.h"

/// The adventurer's contracts as the player record stores them: the holder lives in tavern/, which
/// registers this (Register(this)); until then nothing is saved and a load gives no contracts.
class ContractRecordLink : public engine::Registered<ContractRecordLink> {
  public:
    virtual ~ContractRecordLink() = default;
    /// One row per held contract in holder order: ID and current score.
    virtual std::vector<std::array<int32_t, 2>> ContractRows() const = 0;
    /// A new holder, filled from the rows (unknown IDs and refused rows dropped).
    virtual void LoadContracts(const std::vector<std::array<int32_t, 2>>& rows) = 0;
};
