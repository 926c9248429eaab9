/*
 * Turns a marker into one enemy and sets its level.
 */
#include "dungeon/EnemySpawnPoint.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(EnemySpawnPoint);

engine::GameObject* EnemySpawnPoint::SpawnEnemy(const engine::Template* enemy, int level) {
    engine::GameObject* g = enemy ? engine::Instantiate(enemy, transform().position(), engine::Vec3{}) : nullptr;
    if (g)
        if (auto* stat = g->GetComponentInChildren<EnemyStat>(true)) stat->SetLevel(level);
    // The marker is used up even when no enemy was made; the caller then gets null.
    engine::Destroy(&gameObject());
    return g;
}
