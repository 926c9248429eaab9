/*
 * Awake looks up the adventurer, hands its TraitHolder the traits found by name, adds the
 * attribute points and spendable points, then refreshes the player info and raises the change
 * callback. Without an adventurer it only logs a warning.
 */
#include "sandbox/TraitsLab.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "traits/Trait.h"
#include "traits/TraitHolder.h"

REGISTER_COMPONENT(TraitsLab);

void TraitsLab::Fields(engine::FieldVisitor& v) {
    v("traits", traits);
    v("points", points);
    v("strength", strength);
    v("agility", agility);
    v("intelligence", intelligence);
}

void TraitsLab::Awake() {
    PlayerStat* stats = PlayerLocator::Find();
    if (!stats) {
        engine::Log::Warning("TraitsLab: no adventurer in the scene");
        return;
    }
    TraitHolder& holder = TraitHolder::Of(*stats);
    for (const std::string& name : traits) {
        // An unknown name is logged and skipped, and the rest still apply.
        if (Trait* t = engine::AssetDatabase::Get<Trait>("traits/" + name)) {
            holder.AddTrait(t);
        } else {
            engine::Log::Warning("TraitsLab: no trait '" + name + "'");
        }
    }
    stats->AddAttributePoint(StatType::Physique, static_cast<float>(strength));
    stats->AddAttributePoint(StatType::Reaction, static_cast<float>(agility));
    stats->AddAttributePoint(StatType::Mind, static_cast<float>(intelligence));
    stats->StatPoints(points);
    stats->SetUpPlayerInfo();
    // Called last so that listeners read the finished numbers.
    stats->onChangeCallback();
}
