/*
 * Prefers the object that owns the located player statistics; the tag search is only a fallback,
 * and skips objects that are already being destroyed.
 */
#include "enemies/EnemyTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

engine::GameObject* EnemyTarget::FindPlayer() {
    if (!engine::World::Current()) return nullptr;
    if (PlayerStat* player = PlayerLocator::Find()) return &player->gameObject();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player")) {
        if (!go->IsDestroying()) return go;
    }
    return nullptr;
}
