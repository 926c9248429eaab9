#pragma once

namespace engine {
class GameObject;
}

/// Where enemies find the adventurer they hunt: the one lookup, so the behaviours do not each search.
class EnemyTarget {
  public:
    /// The object tagged "Player" that carries the adventurer's statistics (other objects may carry the
    /// tag too, such as hit boxes); else the first object with the tag; null when there is none.
    static engine::GameObject* FindPlayer();
};
