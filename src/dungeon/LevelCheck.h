#pragma once
#include "engine/assets/LoadError.h"

class EnemySpawner;
class SpawnLogic;

/// The checks of a level's data that span several fields or objects, made when the level wakes: a fault
/// is a load error naming the scene and the object path, and the part at fault does nothing.
class LevelCheck {
  public:
    /// Every pool given and holding only rooms of its own kind, no id twice in the level's pools, and
    /// enough event rooms of distinct ids for `eventRooms` events.
    static bool Pools(const SpawnLogic& logic, int eventRooms, engine::LoadError& error);
    /// Weights that add up to more than 0 and a template in every tier a draw can reach (the boss too).
    static bool Spawner(const EnemySpawner& spawner, engine::LoadError& error);
};
