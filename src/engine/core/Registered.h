#pragma once

namespace engine {

/// One registered implementation of an interface T that a lower folder declares and a higher one fills:
/// the higher object registers itself when it wakes and unregisters when it goes. Until one is
/// registered Current() is null and callers do without. Derive the interface from Registered<T>.
template <typename T>
class Registered {
  public:
    static T* Current() { return Slot(); }
    /// The latest registration wins.
    static void Register(T* implementation) { Slot() = implementation; }
    /// Only clears the slot when it still holds `implementation`, so a newer one stays.
    static void Unregister(T* implementation) {
        if (Slot() == implementation) Slot() = nullptr;
    }

  protected:
    Registered() = default;
    ~Registered() = default;

  private:
    static T*& Slot() {
        static T* current = nullptr;
        return current;
    }
};

}  // namespace engine
