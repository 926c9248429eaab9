#pragma once
#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

/// Writes a live object and its subtree in the template format: what a clone is built from, and what the
/// save tool and debugging print. References inside the tree become object paths; with `liveReferences`
/// references outside it are kept as "@slot:generation" (only a clone in memory can read those), without
/// they are written as null.
class ObjectWriter {
  public:
    static nlohmann::json Write(GameObject& root, bool liveReferences = false);
};

}  // namespace engine
