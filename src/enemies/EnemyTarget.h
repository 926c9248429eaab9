#pragma once

namespace engine {
class GameObject;
}

/// Where enemies find the adventurer they hunt: the one lookup, so the behaviours do not each search.
class EnemyTarget {
  public:
    /// The adventurer (PlayerLocator: the registered handle, else the statistics on an object tagged
    /// "Player"); else the first object with the tag; null when there is none.
    static engine::GameObject* FindPlayer();
};
