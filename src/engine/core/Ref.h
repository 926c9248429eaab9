#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Handle to a scene object or component that reads null once its target is destroyed.
/// The only way to keep another object across frames. T may also be an interface the target implements.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT
    Ref(T* target) { Set(target); }  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const {
        Object* o = Object::Resolve(_slot, _generation);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _slot = _generation = 0; }

  private:
    void Set(T* target) {
        if (!target) return;
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = target;
        } else {
            o = dynamic_cast<const Object*>(target);
        }
        if (!o) return;
        _slot = o->RegistrySlot();
        _generation = o->RegistryGeneration();
    }
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
