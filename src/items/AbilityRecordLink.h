#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Registered.h"

/// The ability manager as the character manager reaches it for the player record: the learned list and
/// the quick bar go into the record and come back from it. abilities/ (AbilityManager) implements it
/// and registers when it wakes; until then the record holds no abilities and a load skips them.
class AbilityRecordLink : public engine::Registered<AbilityRecordLink> {
  public:
    virtual ~AbilityRecordLink() = default;
    /// The stored learned IDs in order and the stored quick-bar IDs (0: empty) of a record being applied.
    virtual void LoadAbilities(const std::vector<int32_t>& unlocked, const std::vector<int32_t>& quickSlots) = 0;
    /// The learned abilities' IDs, in the order learned.
    virtual std::vector<int32_t> UnlockedAbilities() const = 0;
    /// The quick bar by index: the held ability's ID, or none.
    virtual std::vector<std::optional<int32_t>> AbilityQuickSlots() const = 0;
};
