#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Object;
class GameObject;

/// What a field reader or writer may ask of the loader that drives it: report a fault at the current
/// JSON path, resolve references inside the template being built, look up assets by kind and name.
/// The scene loader implements it; a null-like default lets fields be read without a loader.
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    /// Records a fault at the current path; the loader stops with file and path.
    virtual void Fail(std::string_view message) = 0;
    /// Brackets the reading of one list element, so a fault inside names its index.
    virtual void EnterIndex(size_t /*index*/) {}
    virtual void LeaveIndex() {}
    /// Object named by a relative path inside the object tree being loaded ("" is the owner, ".." goes up).
    virtual GameObject* ResolveObject(std::string_view /*path*/) { return nullptr; }
    /// Relative path from the owner to `target` for writing; false when it is outside the tree written.
    virtual bool PathTo(const GameObject* /*target*/, std::string& /*path*/) { return false; }
    /// An asset of the given kind ("sprite", "template", "clip", data asset kinds...) by name, or null.
    virtual const void* FindAsset(std::string_view /*kind*/, std::string_view /*name*/) { return nullptr; }
    /// Name of an asset for writing, empty when unknown.
    virtual std::string AssetName(std::string_view /*kind*/, const void* /*asset*/) { return {}; }
};

}  // namespace engine
