/*
 * Steps in only when no object is tagged Player: Awake instantiates each template at this object's
 * position and, where it finds a PlayerStat, adds the three starting attributes as flat modifiers.
 */
#include "dungeon/PlayerFallback.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(PlayerFallback);

void PlayerFallback::Fields(engine::FieldVisitor& v) {
    v("templates", templates);
    v("strength", strength);
    v("agility", agility);
    v("intelligence", intelligence);
}

void PlayerFallback::Awake() {
    if (engine::GameObject::FindWithTag("Player")) return;
    engine::Log::Info("No adventurer came with the level; one is made for it");
    for (const engine::Template* t : templates) {
        engine::GameObject* g = t ? engine::Instantiate(t, transform().position(), engine::Vec3{}) : nullptr;
        auto* stats = g ? g->GetComponentInChildren<PlayerStat>(true) : nullptr;
        // An object without PlayerStat stays in the scene and just gets no attributes; a null
        // entry or a failed instantiation is passed over.
        if (!stats) continue;
        // No record to load: the attributes a new adventurer starts with.
        stats->Strength.ModifyAttribute(StatModifier(strength, StatModifierType::Flat));
        stats->Agility.ModifyAttribute(StatModifier(agility, StatModifierType::Flat));
        stats->Intelligence.ModifyAttribute(StatModifier(intelligence, StatModifierType::Flat));
        // Called last, once all three attributes carry their modifiers.
        stats->SetUpPlayerInfo();
    }
}
