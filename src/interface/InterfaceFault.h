#pragma once
#include <string>
#include <vector>

namespace engine {
class Component;
}

/// Faults of the display's data found when its objects wake: reported as load errors naming the scene
/// file and the object's path, so a fix in the data knows where to look.
class InterfaceFault {
  public:
    /// Reports the component's missing required fields (each named), in one error; nothing when none.
    static void Missing(const engine::Component& where, const char* type, const std::vector<std::string>& fields);
    /// Objects expected below `where` that are not there, named in one line.
    static void NotFound(const engine::Component& where, const std::vector<std::string>& names);
};
