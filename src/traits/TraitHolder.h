#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "stats/TraitCarrier.h"

class PlayerStat;
class Trait;

/// One adventurer's traits (its statistics' PlayerTraits): the catalogue's own assets, in the order they
/// were given. Giving a trait applies it to the holder's adventurer.
class TraitHolder : public TraitCarrier {
  public:
    explicit TraitHolder(PlayerStat* owner);

    /// The statistics' holder, made (and set as PlayerTraits) when there is none yet.
    static TraitHolder& Of(PlayerStat& stats);

    /// Appends the trait, then applies it; none is ignored.
    void AddTrait(Trait* trait);
    /// Only takes it out of the list.
    void RemoveTrait(Trait* trait);

    /// The adventurer whose statistics hold these traits (none once they are gone).
    PlayerStat* Owner() const { return _owner.Get(); }
    /// True while a stored adventurer's traits are given back (a resume), not a recruit's.
    bool IsRestoring() const { return _restoring; }

    // TraitCarrier
    std::vector<int32_t> TraitIds() const override;
    std::vector<std::string> TraitNames() const override;
    bool RestoreTrait(int32_t id) override;

    std::vector<Trait*> Traits;

  private:
    engine::Ref<PlayerStat> _owner;
    bool _restoring = false;
};
