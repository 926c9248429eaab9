#pragma once
#include <vector>

namespace engine {

class GameObject;

/// The objects every scene expects to find already made when it is started on its own (--scene): the
/// templates listed in data/boot.json, {"templates": ["core/Managers", ...]}. Each is built in list
/// order, named after its template's root (as if placed in a scene), and kept across scene loads.
class BootList {
  public:
    /// Builds the listed templates in the current world. No boot.json: nothing to do (true). A fault
    /// (a malformed file, a template that does not load) is reported with file and JSON path, and what
    /// was built before it goes again; false then.
    static bool Create(std::vector<GameObject*>* made = nullptr);
};

}  // namespace engine
