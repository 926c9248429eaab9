#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

/// The scheduler's record of one started coroutine.
class CoroutineTask {
  public:
    uint64_t id = 0;
    Ref<Component> owner;
    Coroutine::Handle handle;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;  // game or real time, by kind
    int64_t wakeFrame = 0;
    uint64_t waitingFor = 0;  // task id, for WaitKind::Task
    std::function<bool()> until;
    bool running = false;
    bool dead = false;
    bool fixedPending = false;
};

}  // namespace engine
