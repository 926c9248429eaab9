#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class CoroutineTask;

/// A timed sequence written as a C++20 coroutine returning Coroutine. It does nothing until handed to
/// Component::StartCoroutine, which runs it at once up to its first wait.
class Coroutine {
  public:
    struct promise_type {
        CoroutineTask* task = nullptr;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : _h(h) {}
    Coroutine(Coroutine&& o) noexcept : _h(std::exchange(o._h, nullptr)) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, nullptr);
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (_h) _h.destroy();
    }
    Handle Release() { return std::exchange(_h, nullptr); }

    /// `co_await Child()` inside another coroutine runs the child under the same owner and waits for it.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    Handle _h;
};

/// Identifies a started coroutine for StopCoroutine; 0 is none.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;

    /// `co_await handle` waits until that coroutine has finished or was stopped.
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, FixedUpdate, Until, Task };

/// Wait for seconds of game time (scaled; frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Wait for seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resume in the coroutine phase of the next frame.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter NextFrame() {
    return {};
}

/// Resume after the next fixed step (after its physics callbacks).
struct FixedUpdateAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline FixedUpdateAwaiter WaitForFixedUpdate() {
    return {};
}

/// Resume in the first coroutine phase where the predicate holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h);
    void await_resume() const noexcept {}
};

}  // namespace engine
