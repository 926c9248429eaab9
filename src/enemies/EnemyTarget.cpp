#include "enemies/EnemyTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "stats/PlayerStat.h"

engine::GameObject* EnemyTarget::FindPlayer() {
    if (!engine::World::Current()) return nullptr;
    engine::GameObject* first = nullptr;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player")) {
        if (go->IsDestroying()) continue;
        if (go->GetComponent<PlayerStat>()) return go;
        if (!first) first = go;
    }
    return first;
}
