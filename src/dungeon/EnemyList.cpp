/*
 * Holds the enemy templates by tier and picks one at random by index.
 */
#include "dungeon/EnemyList.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(EnemyList);

void EnemyList::Fields(engine::FieldVisitor& v) {
    v("firstTierEnemies", firstTierEnemies);
    v("secondTierEnemies", secondTierEnemies);
    v("thirdTierEnemies", thirdTierEnemies);
    v("boss", boss);
}

const engine::Template* EnemyList::Draw(const Tier& tier) {
    if (tier.empty()) return nullptr;
    // Three templates give an index of 0 to 2; the empty check above keeps the range from being
    // empty.
    return tier[engine::Random::Range(0, static_cast<int>(tier.size()))];
}
