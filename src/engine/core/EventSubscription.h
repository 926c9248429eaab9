/*
 * Owns a removal callback and can be moved but not copied, so the callback runs once at most, from
 * Reset, destruction or being assigned over.
 */
#pragma once
#include <functional>
#include <utility>

namespace engine {

/// Scoped listener registration: removing itself from its event when destroyed or reset.
class EventSubscription {
  public:
    EventSubscription() = default;
    explicit EventSubscription(std::function<void()> remove) : _remove(std::move(remove)) {}
    EventSubscription(EventSubscription&& o) noexcept : _remove(std::exchange(o._remove, nullptr)) {}
    EventSubscription& operator=(EventSubscription&& o) noexcept {
        // Without this check, a self-move would drop the registration.
        if (this != &o) {
            Reset();
            _remove = std::exchange(o._remove, nullptr);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    void Reset() {
        // Empties _remove before calling it, so a nested Reset finds nothing left to run.
        if (_remove) std::exchange(_remove, nullptr)();
    }
    bool Active() const { return static_cast<bool>(_remove); }

  private:
    std::function<void()> _remove;
};

}  // namespace engine
