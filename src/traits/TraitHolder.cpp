/*
 * Keeps an adventurer's traits in the order given and applies each as it is added. A stored
 * adventurer comes back through RestoreTrait, which finds the trait by ID in the catalogue and
 * sends it down the same AddTrait path as a recruit's.
 */
#include "traits/TraitHolder.h"

#include <algorithm>
#include <memory>

#include "stats/PlayerStat.h"
#include "traits/Trait.h"
#include "traits/TraitsDatabase.h"

TraitHolder::TraitHolder(PlayerStat* owner) : _owner(owner) {
    Traits.reserve(3);
}

TraitHolder& TraitHolder::Of(PlayerStat& stats) {
    // A missing carrier and one of another kind both give null, and a new TraitHolder then becomes
    // PlayerTraits.
    if (auto* held = dynamic_cast<TraitHolder*>(stats.PlayerTraits.get())) return *held;
    auto made = std::make_shared<TraitHolder>(&stats);
    TraitHolder& holder = *made;
    stats.PlayerTraits = std::move(made);
    return holder;
}

void TraitHolder::AddTrait(Trait* trait) {
    if (!trait) return;
    Traits.push_back(trait);
    // The trait is already in Traits when its effect runs.
    trait->ApplyTrait(*this);
}

void TraitHolder::RemoveTrait(Trait* trait) {
    auto it = std::find(Traits.begin(), Traits.end(), trait);
    if (it != Traits.end()) Traits.erase(it);
}

std::vector<int32_t> TraitHolder::TraitIds() const {
    std::vector<int32_t> ids;
    ids.reserve(Traits.size());
    for (const Trait* t : Traits) ids.push_back(t->ID);
    return ids;
}

std::vector<std::string> TraitHolder::TraitNames() const {
    std::vector<std::string> names;
    names.reserve(Traits.size());
    for (const Trait* t : Traits) names.push_back(t->Name());
    return names;
}

bool TraitHolder::RestoreTrait(int32_t id) {
    Trait* trait = TraitsDatabase::Instance ? TraitsDatabase::Instance->GetTraitByID(id) : nullptr;
    if (!trait) return false;
    // Raised just around AddTrait, so ApplyTrait can ask IsRestoring.
    _restoring = true;
    AddTrait(trait);
    _restoring = false;
    if (PlayerStat* owner = _owner.Get()) TraitsDatabase::Instance->AnnounceRestored(*owner);
    return true;
}
