// Where effects meet parts of the game that are not built yet. Each function is the one place its call
// goes; until the other side exists it finds nothing and does nothing.
#include "effects/Effect.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "stats/PlayerStat.h"

// PlayerOnScene::Instance's statistics once the adventurer's handle exists; until then the statistics on
// an object tagged "Player".
PlayerStat* Effect::Player() const {
    if (auto* own = dynamic_cast<PlayerStat*>(Bearer())) return own;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    for (engine::GameObject* go : world->FindGameObjectsWithTag("Player")) {
        if (auto* stats = go->GetComponent<PlayerStat>()) return stats;
    }
    return nullptr;
}
