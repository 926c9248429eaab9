#pragma once
#include <array>

#include "dungeon/EnemyList.h"
#include "dungeon/RoomType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// Draws the enemies of one fighting room: one level for the room around the player's, and for each
/// spawn point a template from the tiers of its EnemyList, the higher tiers unlocked by the number of
/// enemies drawn since the game started.
class EnemySpawner : public engine::Component {
  public:
    EH_COMPONENT(EnemySpawner)

    engine::Ref<EnemyList> _enemyList;
    std::array<int, 4> _excludedInts{-3, -2, -1, 0};
    int _playerLevel = 0;
    int levelRange = 1;
    float firstTierSpawnProbability = 1.0f, secondTierSpawnProbability = 0.0f, thirdTierSpawnProbability = 0.0f;
    int NumToUnlockSecondTier = 3, NumToUnlockThirdTier = 6;
    bool _blockSecondTier = true, _blockThirdTier = true;

    /// Non-boss enemies drawn since the game started, shared by every spawner.
    static int ClearedRooms;

  private:
    int _lastTier = 0;

  public:

    const engine::Template* GetEnemy(RoomType type);
    /// The tier of the last GetEnemy (1 to 3; 0 for the boss).
    int lastTier() const { return _lastTier; }
    /// A level from the window around the player's; levels below 1 are never drawn (1 when none is left).
    int GetEnemyLevel() const;
    void SetPlayerLevel(int level) { _playerLevel = level; }

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};
