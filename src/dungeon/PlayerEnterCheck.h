#pragma once
#include <vector>

#include "dungeon/EnemySpawnPoint.h"
#include "dungeon/EnemySpawner.h"
#include "dungeon/RoomType.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// A fighting room's entry trigger: the first time the player walks in, the path-finding grid moves
/// onto the room and every spawn point beneath it brings out an enemy; then the trigger goes.
class PlayerEnterCheck : public engine::Component {
  public:
    EH_COMPONENT(PlayerEnterCheck)

    EnemySpawner* _eSpawner = nullptr;
    std::vector<EnemySpawnPoint*> _eSpawnPoints;
    bool _isSpawned = false;
    RoomType roomType = RoomType::Normal;

    /// Re-centres the active grid graph on this trigger and rescans it.
    void ScanArea();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
