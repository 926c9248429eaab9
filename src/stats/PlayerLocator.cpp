/*
 * Finds the adventurer's statistics through the registered locator, or by tag without one.
 */
#include "stats/PlayerLocator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "stats/PlayerStat.h"

PlayerStat* PlayerLocator::Find() {
    // A registered locator's answer is final, even null: no search follows.
    if (PlayerLocator* locator = Current()) return locator->Player();
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    for (engine::GameObject* go : world->FindGameObjectsWithTag("Player")) {
        if (auto* stats = go->GetComponent<PlayerStat>()) return stats;
    }
    return nullptr;
}
