/*
 * Chooses which enemy comes out and at what level. Awake finds the enemy list and Start drops it
 * again if the settings fail their check, after which GetEnemy returns null. Tiers are drawn by
 * weight, with the higher ones locked until enough draws have been counted; the level is drawn
 * separately from a window around the player's.
 */
#include "dungeon/EnemySpawner.h"

#include <algorithm>
#include <vector>

#include "dungeon/LevelCheck.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/FieldRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(EnemySpawner);

// Static, so all spawners share one count. It rises with each GetEnemy call that has a list and
// isn't for a boss.
int EnemySpawner::ClearedRooms = 0;

void EnemySpawner::Fields(engine::FieldVisitor& v) {
    // With no level in the window nothing could be drawn; a negative weight bends the draw.
    engine::Positive<int> range{&levelRange};
    engine::NonNegative<float> p1{&firstTierSpawnProbability}, p2{&secondTierSpawnProbability},
        p3{&thirdTierSpawnProbability};
    v("levelRange", range);
    v("firstTierSpawnProbability", p1);
    v("secondTierSpawnProbability", p2);
    v("thirdTierSpawnProbability", p3);
    v("NumToUnlockSecondTier", NumToUnlockSecondTier);
    v("NumToUnlockThirdTier", NumToUnlockThirdTier);
}

void EnemySpawner::Awake() {
    if (!_enemyList) _enemyList = gameObject().GetComponentInChildren<EnemyList>(true);
}

void EnemySpawner::Start() {
    engine::LoadError error;
    if (LevelCheck::Spawner(*this, error)) return;
    engine::LoadErrors::Report(error);
    _enemyList.Reset();  // a faulty spawner brings out nothing
}

const engine::Template* EnemySpawner::GetEnemy(RoomType type) {
    EnemyList* list = _enemyList.Get();
    if (!list) return nullptr;
    _lastTier = 0;
    // The boss returns before the count, so it unlocks nothing and leaves _lastTier at 0.
    if (type == RoomType::Boss) return list->GenerateBoss();
    ++ClearedRooms;
    // The count has already risen and the comparison is strict: a threshold of 3 unlocks the tier
    // on the call that brings it to 4.
    if (NumToUnlockSecondTier < ClearedRooms) _blockSecondTier = false;
    if (NumToUnlockThirdTier < ClearedRooms) _blockThirdTier = false;
    const float p1 = firstTierSpawnProbability, p2 = secondTierSpawnProbability, p3 = thirdTierSpawnProbability;
    // The weights needn't add up to 1. With 70, 20 and 10, a draw of 75 falls to tier 2 and one of
    // 95 to tier 3; while those are locked, both give tier 1.
    const float x = engine::Random::Range(0.0f, p1 + p2 + p3);
    if (x >= p1 && x < p1 + p2 && !_blockSecondTier) return _lastTier = 2, list->GenerateSecondTierEnemy();
    if (x >= p1 + p2 && x <= p1 + p2 + p3 && !_blockThirdTier) return _lastTier = 3, list->GenerateThirdTierEnemy();
    _lastTier = 1;  // tier 1 drawn, or a locked tier's share
    return list->GenerateFirstTierEnemy();
}

int EnemySpawner::GetEnemyLevel() const {
    std::vector<int> candidates;
    // The window reaches one level less upwards than downwards: player level 5 with range 2 gives
    // 3 to 6. At player level 1 it is -1 to 2, of which 1 and 2 remain.
    for (int level = _playerLevel - levelRange; level <= _playerLevel + levelRange - 1; ++level) {
        // Below 1 an enemy's damage bases turn negative.
        if (level < 1) continue;
        if (std::find(_excludedInts.begin(), _excludedInts.end(), level) != _excludedInts.end()) continue;
        candidates.push_back(level);
    }
    // Exclusions can use up the whole window; level 1 is then returned even if it is excluded
    // itself.
    if (candidates.empty()) return 1;
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}
