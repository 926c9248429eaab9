#pragma once

/// Sets the item hooks that reach the adventurer's movement, target lock, weapon drawing and the
/// screen shaker. Each hook looks the adventurer up when called, so it follows the current one.
class PlayerItemLinks {
  public:
    static void Register();
};
