#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EventSubscription.h"

namespace engine {

/// Multicast callback. Listeners run synchronously in registration order. A listener added during a call
/// waits for the next call; one removed during a call is not called again, not even later in that call.
template <typename... Args>
class Event {
  public:
    using Token = uint64_t;
    using Fn = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Returns a token for Remove.
    Token Add(Fn fn) {
        Token t = ++_state->next;
        _state->items.push_back({t, std::move(fn)});
        return t;
    }
    /// Adds a listener removed when the returned subscription goes (hold it in the listener).
    [[nodiscard]] EventSubscription Subscribe(Fn fn) {
        Token t = Add(std::move(fn));
        std::weak_ptr<State> weak = _state;
        return EventSubscription([weak, t] {
            if (auto s = weak.lock()) RemoveFrom(*s, t);
        });
    }
    void Remove(Token t) { RemoveFrom(*_state, t); }
    void Clear() {
        for (auto& i : _state->items) i.fn = nullptr;
        Compact(*_state);
    }
    bool Empty() const { return Count() == 0; }
    int Count() const {
        int n = 0;
        for (auto& i : _state->items) n += i.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const {
        auto state = _state;  // keeps the list alive if the owner goes during the call
        state->depth++;
        const size_t n = state->items.size();
        for (size_t k = 0; k < n; ++k) {
            if (state->items[k].fn) {
                Fn fn = state->items[k].fn;  // a copy: the listener may remove itself
                fn(args...);
            }
        }
        if (--state->depth == 0) Compact(*state);
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Item {
        Token token;
        Fn fn;
    };
    struct State {
        std::vector<Item> items;
        Token next = 0;
        int depth = 0;
    };
    static void RemoveFrom(State& s, Token t) {
        for (auto& i : s.items) {
            if (i.token == t) i.fn = nullptr;
        }
        Compact(s);
    }
    static void Compact(State& s) {
        if (s.depth > 0) return;
        std::erase_if(s.items, [](const Item& i) { return !i.fn; });
    }
    std::shared_ptr<State> _state;
};

}  // namespace engine
