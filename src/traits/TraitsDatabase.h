#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/TraitCarrier.h"

class Trait;

/// The trait catalogue: every trait asset, looked up by the ID the player record stores. The first one to
/// wake is Instance and survives scene loads; it also makes the adventurers' trait holders.
class TraitsDatabase : public engine::Component, public TraitHolderLink {
  public:
    EH_COMPONENT(TraitsDatabase)

    static engine::Ref<TraitsDatabase> Instance;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The first trait of allTraits with that ID; none for an unknown one.
    Trait* GetTraitByID(int id) const;
    /// Indexes allTraits (first entry of an ID wins); waking does this, call it after changing the list.
    void BuildIndex();

    std::shared_ptr<TraitCarrier> NewHolder(PlayerStat& owner) override;
    /// A stored adventurer's traits were given back: once the rest of the record is applied (next frame),
    /// the adventurer is logged in the line a recruitment writes.
    void AnnounceRestored(PlayerStat& stats);

    std::vector<Trait*> allTraits;

  private:
    engine::Coroutine AnnounceNextFrame(engine::Ref<PlayerStat> stats);
    bool _announcing = false;
    // The shipped IDs are small: they index a table straight away.
    static constexpr int kDenseIDs = 1024;
    std::vector<Trait*> _dense;
};
