/*
 * Holds the trait catalogue and answers lookups by ID, from a table for small IDs and by a scan
 * for the rest. Waking builds the table and registers the catalogue as the maker of trait holders.
 * Restored traits are reported back here, so that one log line is written a frame later.
 */
#include "traits/TraitsDatabase.h"

#include <algorithm>

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "stats/PlayerStat.h"
#include "traits/RecruitSummary.h"
#include "traits/Trait.h"
#include "traits/TraitHolder.h"

REGISTER_COMPONENT(TraitsDatabase);

engine::Ref<TraitsDatabase> TraitsDatabase::Instance;

void TraitsDatabase::Awake() {
    if (Instance) return;  // the first catalogue stays in force
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    BuildIndex();
    TraitHolderLink::Register(this);
}

void TraitsDatabase::OnDestroy() {
    // A second catalogue never became Instance, so its end must not unregister the one in force.
    if (Instance != this) return;
    Instance.Reset();
    TraitHolderLink::Unregister(this);
}

void TraitsDatabase::Fields(engine::FieldVisitor& v) {
    v("allTraits", allTraits);
}

void TraitsDatabase::BuildIndex() {
    _dense.assign(kDenseIDs, nullptr);
    for (Trait* t : allTraits) {
        if (t && t->ID >= 0 && t->ID < kDenseIDs && !_dense[t->ID]) _dense[t->ID] = t;
    }
}

Trait* TraitsDatabase::GetTraitByID(int id) const {
    // IDs 0 to 1023 are answered from the table alone, so a changed allTraits needs BuildIndex
    // first. ID 1024 goes to the scan.
    if (id >= 0 && id < static_cast<int>(_dense.size())) return _dense[id];
    auto it = std::find_if(allTraits.begin(), allTraits.end(), [id](const Trait* t) { return t && t->ID == id; });
    return it != allTraits.end() ? *it : nullptr;
}

void TraitsDatabase::AnnounceRestored(PlayerStat& stats) {
    // Three traits restored in one frame call this three times, but only the first starts the
    // coroutine.
    if (_announcing) return;
    _announcing = true;
    StartCoroutine(AnnounceNextFrame(engine::Ref<PlayerStat>(&stats)));
}

// The Ref lets the coroutine notice that the adventurer has gone during the wait; nothing is
// logged then.
engine::Coroutine TraitsDatabase::AnnounceNextFrame(engine::Ref<PlayerStat> stats) {
    co_await engine::NextFrame();
    _announcing = false;
    ::Inventory* bag = CharacterManager::Instance ? CharacterManager::Instance->Inventory() : nullptr;
    if (PlayerStat* s = stats.Get()) engine::Log::Info(RecruitSummary(*s, bag ? bag->Gold : 0));
}

std::shared_ptr<TraitCarrier> TraitsDatabase::NewHolder(PlayerStat& owner) {
    return std::make_shared<TraitHolder>(&owner);
}
