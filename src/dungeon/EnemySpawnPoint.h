#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// Where one enemy of a fighting room comes out.
class EnemySpawnPoint : public engine::Component {
  public:
    EH_COMPONENT(EnemySpawnPoint)
    /// Creates the enemy here at the top of the scene, at `level`, and removes this marker.
    engine::GameObject* SpawnEnemy(const engine::Template* enemy, int level);
};
