/*
 * Runs coroutines and delayed calls on behalf of components. Start and AttachChild store a task
 * and resume it at once; each co_await then records in the task what it waits for, and a later
 * RunFrame or RunFixed resumes it when that wait is over. Tasks and timers draw ids from one
 * rising counter, which keeps _tasks sorted for Find. Ending a task destroys its coroutine frame
 * but leaves a dead entry behind, and Compact erases such entries only after the outermost pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Scheduler::~Scheduler() {
    Clear();
}

CoroutineHandle Scheduler::Start(Component& owner, Coroutine coroutine) {
    Coroutine::Handle h = coroutine.Release();
    if (!h) return {};
    auto task = std::make_unique<CoroutineTask>();
    task->id = ++_nextId;
    task->owner = &owner;
    task->handle = h;
    // The awaiters reach their task through the promise, so this link must exist before the first
    // Resume.
    h.promise().task = task.get();
    // The reference outlives growth of _tasks, because the vector moves only the unique_ptrs and
    // not the tasks they own.
    CoroutineTask& t = *task;
    _tasks.push_back(std::move(task));
    Resume(t);
    return CoroutineHandle{t.id};
}

// Runs from inside the parent's await_suspend, so the child's first stretch executes nested in the
// parent's Resume. The child takes over the parent's owner, so StopAll for that component ends
// both.
void Scheduler::AttachChild(CoroutineTask& parent, Coroutine::Handle child) {
    auto task = std::make_unique<CoroutineTask>();
    task->id = ++_nextId;
    task->owner = parent.owner;
    task->handle = child;
    child.promise().task = task.get();
    parent.wait = WaitKind::Task;
    parent.waitingFor = task->id;
    CoroutineTask& t = *task;
    _tasks.push_back(std::move(task));
    Resume(t);
}

void Scheduler::Resume(CoroutineTask& task) {
    if (task.dead || !task.handle) return;
    // Resumes can nest when a coroutine starts another, so the outer task is put back as current
    // afterwards.
    CoroutineTask* previous = _current;
    _current = &task;
    task.running = true;
    // Cleared before resuming because the next awaiter writes the new wait during resume().
    task.wait = WaitKind::None;
    task.handle.resume();
    task.running = false;
    _current = previous;
    // A task stopped while it was running was only marked dead; its frame is destroyed here, once
    // control is back.
    if (task.dead || task.handle.done()) Finish(task);
}

void Scheduler::Finish(CoroutineTask& task) {
    task.dead = true;
    if (task.running || !task.handle) return;  // a running task finishes when it next suspends
    // The handle is emptied before destroy(), so destructors in the frame that lead back to Finish
    // cannot destroy it twice.
    Coroutine::Handle h = std::exchange(task.handle, nullptr);
    h.destroy();
}

void Scheduler::Stop(CoroutineHandle handle) {
    if (CoroutineTask* t = Find(handle.id)) Finish(*t);
}

void Scheduler::StopAll(const Component& owner) {
    for (size_t i = 0; i < _tasks.size(); ++i) {
        CoroutineTask& t = *_tasks[i];
        if (!t.dead && t.owner.Get() == &owner) Finish(t);
    }
    // An owner being destroyed no longer resolves through its Ref; catch those too.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        CoroutineTask& t = *_tasks[i];
        if (!t.dead && !t.owner) Finish(t);
    }
}

bool Scheduler::IsRunning(CoroutineHandle handle) const {
    const CoroutineTask* t = Find(handle.id);
    // A finished task can stay listed until Compact, so being found is not enough.
    return t && !t->dead;
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(_tasks.begin(), _tasks.end(), [](auto& t) { return !t->dead; }));
}

CoroutineTask* Scheduler::Find(uint64_t id) const {
    // Ids start at 1 because the counter is incremented before use, so 0 matches no task.
    if (id == 0) return nullptr;
    // Tasks are appended in id order.
    auto it =
        std::lower_bound(_tasks.begin(), _tasks.end(), id, [](auto& t, uint64_t v) { return t->id < v; });
    return (it != _tasks.end() && (*it)->id == id) ? it->get() : nullptr;
}

uint64_t Scheduler::Invoke(Component& owner, std::function<void()> fn, float delay, float repeat,
                           bool unscaled) {
    const double now = unscaled ? Time::unscaledTime : Time::time;
    // A negative delay counts as 0. The callback is not called here but in a RunFrame pass: at
    // time 10 a delay of 0.5 with repeat 2 comes due at 10.5, then at 12.5.
    Timer t{++_nextId, Ref<Component>(&owner), std::move(fn), now + std::max(0.0f, delay), repeat, unscaled};
    _timers.push_back(std::move(t));
    return _timers.back().id;
}

void Scheduler::CancelInvoke(const Component& owner) {
    for (auto& t : _timers) {
        // Timers are marked rather than erased, since a callback may cancel while RunFrame is
        // indexing the vector.
        if (t.owner.Get() == &owner || !t.owner) t.dead = true;
    }
}

void Scheduler::CancelInvoke(uint64_t id) {
    for (auto& t : _timers) {
        if (t.id == id) t.dead = true;
    }
}

bool Scheduler::IsInvoking(const Component& owner) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const Timer& t) { return !t.dead && t.owner.Get() == &owner; });
}

bool Scheduler::Ready(const CoroutineTask& t) const {
    switch (t.wait) {
        case WaitKind::GameTime:
            return static_cast<double>(Time::time) >= t.wakeAt;
        case WaitKind::RealTime:
            return static_cast<double>(Time::unscaledTime) >= t.wakeAt;
        case WaitKind::NextFrame:
            return Time::frameCount >= t.wakeFrame;
        case WaitKind::Until:
            return !t.until || t.until();
        case WaitKind::Task: {
            const CoroutineTask* child = Find(t.waitingFor);
            // A child no longer listed was already compacted away, so it counts as finished.
            return !child || child->dead;
        }
        // Fixed waits are resumed by RunFixed, and a task with no recorded wait stays parked.
        case WaitKind::FixedUpdate:
        case WaitKind::None:
            return false;
    }
    return false;
}

void Scheduler::RunFrame() {
    // While _depth is above zero Compact does nothing, so the indices and counts taken below stay
    // valid even if a callback runs a nested pass.
    ++_depth;
    const double gameNow = Time::time;
    const double realNow = Time::unscaledTime;
    // Timers added by callbacks lie beyond this count and get their first chance in the next pass.
    const size_t timerCount = _timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        const double now = _timers[i].unscaled ? realNow : gameNow;
        if (_timers[i].dead || _timers[i].due > now) continue;
        if (!_timers[i].owner) {
            _timers[i].dead = true;
            continue;
        }
        // The next state is set before the call, so a repeating callback can cancel its own timer
        // without being overruled.
        if (_timers[i].repeat < 0) {
            _timers[i].dead = true;
        } else {
            // Adding to the old due time avoids drift, and a late timer catches up one call per
            // pass: due 1.0, repeat 0.5, now 1.7 fires and becomes due at 1.5, so it fires again
            // next pass. A repeat of 0 is pushed just past now.
            _timers[i].due =
                std::max(_timers[i].due + _timers[i].repeat, _timers[i].repeat > 0 ? 0.0 : now + 1e-6);
        }
        auto fn = _timers[i].fn;  // the vector may grow during the call
        fn();
    }
    const size_t taskCount = _tasks.size();
    for (size_t i = 0; i < taskCount; ++i) {
        CoroutineTask& t = *_tasks[i];
        if (t.dead || t.running || !t.handle) continue;
        if (!t.owner) {
            Finish(t);
            continue;
        }
        // A child sits after its parent in the list, so when it ends in this loop the parent has
        // had its turn and continues on the next pass.
        if (Ready(t)) Resume(t);
    }
    --_depth;
    Compact();
}

void Scheduler::RunFixed() {
    ++_depth;
    const size_t taskCount = _tasks.size();
    for (size_t i = 0; i < taskCount; ++i) {
        CoroutineTask& t = *_tasks[i];
        if (t.dead || t.running || !t.handle || t.wait != WaitKind::FixedUpdate) continue;
        // A wait made inside a fixed step is not pending yet, so the pass that follows the same
        // step skips it.
        if (!t.fixedPending) continue;
        t.fixedPending = false;
        if (!t.owner) {
            Finish(t);
            continue;
        }
        Resume(t);
    }
    // Waits made during this pass count from the next step.
    for (auto& t : _tasks) {
        if (!t->dead && t->wait == WaitKind::FixedUpdate) t->fixedPending = true;
    }
    --_depth;
    Compact();
}

void Scheduler::Compact() {
    if (_depth > 0) return;
    // Erasing keeps the remaining order, which Find's binary search needs. A dead task that is
    // still running keeps its handle and is left for Resume to finish.
    std::erase_if(_tasks, [](const std::unique_ptr<CoroutineTask>& t) { return t->dead && !t->handle; });
    std::erase_if(_timers, [](const Timer& t) { return t.dead; });
}

void Scheduler::Clear() {
    for (auto& t : _tasks) {
        t->running = false;
        Finish(*t);
    }
    _tasks.clear();
    _timers.clear();
}

// --- awaitables -------------------------------------------------------------

namespace {
Scheduler* CurrentScheduler() {
    World* w = World::Current();
    return w ? &w->scheduler() : nullptr;
}
CoroutineTask* TaskOf(std::coroutine_handle<Coroutine::promise_type> h) {
    return h.promise().task;
}
}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    CoroutineTask* t = TaskOf(h);
    t->wait = WaitKind::GameTime;
    t->wakeAt = static_cast<double>(Time::time) + seconds;
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    CoroutineTask* t = TaskOf(h);
    t->wait = WaitKind::RealTime;
    t->wakeAt = static_cast<double>(Time::unscaledTime) + seconds;
}

void NextFrameAwaiter::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    CoroutineTask* t = TaskOf(h);
    t->wait = WaitKind::NextFrame;
    // A wait made in frame 10 wakes in frame 11, even if the task loop reaches it later in frame
    // 10.
    t->wakeFrame = Time::frameCount + 1;
}

void FixedUpdateAwaiter::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    CoroutineTask* t = TaskOf(h);
    t->wait = WaitKind::FixedUpdate;
    t->fixedPending = !Time::inFixedStep;
}

void WaitUntil::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) {
    CoroutineTask* t = TaskOf(h);
    t->wait = WaitKind::Until;
    // The predicate moves into the task, where Ready polls it; it is not tested at the moment of
    // waiting.
    t->until = std::move(predicate);
}

bool CoroutineHandle::await_ready() const noexcept {
    Scheduler* s = CurrentScheduler();
    // Waiting on a finished or unknown coroutine, or without a world, continues without
    // suspending.
    return !s || !s->IsRunning(*this);
}

void CoroutineHandle::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    CoroutineTask* t = TaskOf(h);
    t->wait = WaitKind::Task;
    t->waitingFor = id;
}

bool Coroutine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    Scheduler* s = CurrentScheduler();
    CoroutineTask* p = parent.promise().task;
    if (!s || !p) {
        // No task has taken over the child's frame yet, so it is destroyed here and the parent
        // carries on.
        child.destroy();
        return false;
    }
    s->AttachChild(*p, child);
    CoroutineTask* c = s->Find(p->waitingFor);
    if (!c || c->dead) {
        p->wait = WaitKind::None;
        return false;  // the child finished at once: carry on without a frame's delay
    }
    return true;
}

}  // namespace engine
