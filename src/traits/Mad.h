#pragma once
#include "traits/Trait.h"

class PlayerStat;

/// Health-bound: rage (a PercentAdd on the physical damage) while health is below a share of its maximum.
class Mad : public Trait {
  public:
    EH_ASSET_KIND(Mad)
    void Fields(engine::FieldVisitor& v) override;
    /// Starts with the rage off (the mark lives in the shared asset), then follows the health.
    void ApplyTrait(TraitHolder& holder) override;
    void HealthChanged(PlayerStat& stats, float currentHealth);
    bool IsRaging() const { return _rage; }

    float bonus = 1.5f;
    /// The share of the maximum health below which the rage is on.
    float threshold = 0.1f;

  private:
    bool _rage = false;
};
