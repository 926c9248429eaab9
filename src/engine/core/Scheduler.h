#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/CoroutineTask.h"

namespace engine {

class Component;

/// Runs coroutines and timers (Invoke) for the world. Everything is on the main thread.
class Scheduler {
  public:
    ~Scheduler();

    CoroutineHandle Start(Component& owner, Coroutine coroutine);
    void Stop(CoroutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(CoroutineHandle handle) const;
    size_t RunningCount() const;

    /// A timer on game time, or on real time when `unscaled` (it runs at time scale 0).
    uint64_t Invoke(Component& owner, std::function<void()> fn, float delay, float repeat,
                    bool unscaled = false);
    void CancelInvoke(const Component& owner);
    void CancelInvoke(uint64_t id);
    bool IsInvoking(const Component& owner) const;

    /// Frame phase: timers whose time has come, then coroutines whose wait ended.
    void RunFrame();
    /// After each fixed step.
    void RunFixed();
    /// Drops everything (world teardown).
    void Clear();

    // Used by the awaitables.
    CoroutineTask* Current() const { return _current; }
    CoroutineTask* Find(uint64_t id) const;
    void AttachChild(CoroutineTask& parent, Coroutine::Handle child);

  private:
    struct Timer {
        uint64_t id;
        Ref<Component> owner;
        std::function<void()> fn;
        double due;
        float repeat;  // < 0: once
        bool unscaled = false;
        bool dead = false;
    };
    void Resume(CoroutineTask& task);
    void Finish(CoroutineTask& task);
    void Compact();
    bool Ready(const CoroutineTask& task) const;

    std::vector<std::unique_ptr<CoroutineTask>> _tasks;
    std::vector<Timer> _timers;
    CoroutineTask* _current = nullptr;
    uint64_t _nextId = 0;
    int _depth = 0;
};

}  // namespace engine
