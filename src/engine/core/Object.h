#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Base of everything a Ref can point at. Each live object holds a slot in a registry; its generation
/// changes when the object goes, so handles to it read null afterwards.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique while the process runs (slot and generation).
    uint64_t GetInstanceID() const { return (static_cast<uint64_t>(_generation) << 32) | _slot; }
    uint32_t RegistrySlot() const { return _slot; }
    uint32_t RegistryGeneration() const { return _generation; }

    /// The object registered under a slot and generation, or null once it is gone.
    static Object* Resolve(uint32_t slot, uint32_t generation);
    /// Live objects (for leak checks in tests).
    static size_t LiveCount();

  private:
    uint32_t _slot;
    uint32_t _generation;
};

}  // namespace engine
