#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

/// Names a dungeon object as what hurt the adventurer, just before the harm lands, on the channel the
/// run's cause of death is read from (the enemies' playerHit). Other targets are not named.
class HarmSource {
  public:
    static void Name(const engine::GameObject& target, std::string_view kind, std::string_view nameKey);
};
