#pragma once
#include <string>
#include <string_view>

#include "engine/assets/DataContext.h"
#include "engine/scene/ObjectPath.h"

namespace engine {

/// The field context of building or writing objects: references are object paths inside the tree being
/// built or written. A clone may also refer to live objects outside the original ("@slot:generation"),
/// which keep pointing at the same objects, as a copy in memory should.
class BuildContext : public DataContext {
  public:
    void SetOwner(GameObject* owner, const ObjectPath::Scope& scope) {
        _owner = owner;
        _scope = scope;
    }
    /// Allows "@slot:generation" references (in-memory clones only; a file cannot name live objects).
    void AllowLiveReferences(bool allow) { _live = allow; }

    GameObject* ResolveObject(std::string_view path) override;
    bool PathTo(const GameObject* target, std::string& path) override;

  private:
    GameObject* _owner = nullptr;
    ObjectPath::Scope _scope;
    bool _live = false;
};

}  // namespace engine
