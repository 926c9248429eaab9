/*
 * Keeps its object at the position of Player, which is either wired beforehand or looked up once
 * in Start.
 */
#include "effects/FollowFX.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(FollowFX);

void FollowFX::Start() {
    if (Player) return;
    engine::World* world = engine::World::Current();
    if (!world) return;
    for (engine::GameObject* go : world->FindGameObjectsWithTag("Player")) {
        // The tag alone is not enough: the first tagged object that also carries PlayerStat is
        // taken.
        if (go->GetComponent<PlayerStat>()) {
            Player = go;
            return;
        }
    }
}

void FollowFX::FixedUpdate() {
    if (engine::GameObject* player = Player.Get()) transform().SetPosition(player->transform().position());
}

void FollowFX::Fields(engine::FieldVisitor& v) {
    v("Player", Player);
}
