#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Registered.h"

class PlayerStat;

/// The adventurer's traits as the folders below traits/ see them (PlayerStat::PlayerTraits): the record
/// reads their IDs, the resume gives them back by ID, the point panels read their names. traits/
/// (TraitHolder) implements it.
class TraitCarrier {
  public:
    virtual ~TraitCarrier() = default;
    /// The held traits' IDs, in order.
    virtual std::vector<int32_t> TraitIds() const = 0;
    /// The held traits' displayed names, in order.
    virtual std::vector<std::string> TraitNames() const = 0;
    /// Gives the catalogue's trait with that ID as a stored adventurer's: false (nothing given) when the
    /// catalogue does not know it.
    virtual bool RestoreTrait(int32_t id) = 0;
};

/// Makes a new trait holder for an adventurer's statistics. traits/ (TraitsDatabase) registers it when it
/// wakes; until then the statistics get none.
class TraitHolderLink : public engine::Registered<TraitHolderLink> {
  public:
    virtual ~TraitHolderLink() = default;
    virtual std::shared_ptr<TraitCarrier> NewHolder(PlayerStat& owner) = 0;
};
