/*
 * Start gathers the spawner and spawn points from the children and takes the room type from the
 * parent room. When the player enters, the navigation grid is rescanned, the player's level goes
 * to the spawner and each point is given an enemy.
 */
#include "dungeon/PlayerEnterCheck.h"

#include <string>

#include "dungeon/PhysicalRoom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider2D.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(PlayerEnterCheck);

void PlayerEnterCheck::Start() {
    _eSpawner = gameObject().GetComponentInChildren<EnemySpawner>(true);
    _eSpawnPoints = gameObject().GetComponentsInChildren<EnemySpawnPoint>(true);
    _isSpawned = false;
    // Without a PhysicalRoom above, roomType keeps its value, Normal by default.
    if (auto* room = gameObject().GetComponentInParent<PhysicalRoom>()) roomType = room->roomType;
}

void PlayerEnterCheck::ScanArea() {
    engine::NavGrid* grid = engine::NavGrid::Active();
    if (!grid) return;
    grid->graph().SetCenter(transform().position());
    grid->graph().UpdateTransform();
    grid->Scan();
}

void PlayerEnterCheck::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_isSpawned || !other.gameObject().CompareTag("Player")) return;
    // The scan runs before the statistics check, so an entry without PlayerStat still moves the
    // grid but leaves _isSpawned false, and the next entry tries again.
    ScanArea();
    auto* stats = other.gameObject().GetComponentInParent<PlayerStat>();
    if (!stats) {
        engine::Log::Warning("PlayerEnterCheck: the player has no statistics; nothing is spawned");
        return;
    }
    _isSpawned = true;
    if (_eSpawner) {
        _eSpawner->SetPlayerLevel(stats->Level());
        const int level = _eSpawner->GetEnemyLevel();
        for (EnemySpawnPoint* point : _eSpawnPoints) {
            // The template is asked for anew at each point, while the one level read above serves
            // them all.
            const engine::Template* enemy = _eSpawner->GetEnemy(roomType);
            point->SpawnEnemy(enemy, level);
            engine::Log::Trace("PlayerEnterCheck: spawned " + (enemy ? enemy->name() : std::string("nothing")) +
                               " (tier " + std::to_string(_eSpawner->lastTier()) + ") at level " +
                               std::to_string(level));
        }
    }
    engine::Destroy(&gameObject());
}
