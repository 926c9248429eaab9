/*
 * Forwards a component's coroutine, timer and enable requests to the current World and its
 * scheduler; without a world, scheduler requests do nothing or return an empty result. Starting
 * work sets _usesScheduler, which lets the stop-all, cancel-all and IsInvoking calls skip the
 * scheduler for a component that never used it. The public timer calls all go through StartTimer.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return _gameObject->transform();
}
const std::string& Component::name() const {
    return _gameObject->name;
}

bool Component::IsDestroying() const {
    return _destroyed || _destroyQueued || (_gameObject && _gameObject->IsDestroying());
}

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    // Stored before the refresh, so the world sees the new value when it looks at this component.
    _enabled = value;
    if (World* w = World::Current()) w->RefreshComponent(*this);
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    World* w = World::Current();
    if (!w || !_gameObject || !_gameObject->activeInHierarchy() || _destroyed) {
        Log::Warning("Coroutine couldn't be started because the game object '" +
                     (_gameObject ? _gameObject->name : std::string()) + "' is inactive!");
        return {};
    }
    // Set before Start, which runs the body at once: a StopAllCoroutines call inside it would
    // otherwise return early.
    _usesScheduler = true;
    return w->scheduler().Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (World* w = World::Current()) w->scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (!_usesScheduler) return;
    if (World* w = World::Current()) w->scheduler().StopAll(*this);
}

uint64_t Component::StartTimer(std::function<void()> fn, float delay, float repeat, bool unscaled) {
    World* w = World::Current();
    // An id of 0 means no timer was made. Unlike StartCoroutine, this does not refuse an inactive
    // object.
    if (!w || _destroyed) return 0;
    _usesScheduler = true;
    return w->scheduler().Invoke(*this, std::move(fn), delay, repeat, unscaled);
}

uint64_t Component::Invoke(std::function<void()> fn, float delay) {
    return StartTimer(std::move(fn), delay, -1.0f, false);
}

uint64_t Component::InvokeRepeating(std::function<void()> fn, float first, float every) {
    // Clamped so that a negative interval cannot pass for the -1 that Invoke uses for a single
    // call.
    return StartTimer(std::move(fn), first, std::max(0.0f, every), false);
}

uint64_t Component::InvokeRealtime(std::function<void()> fn, float delay) {
    return StartTimer(std::move(fn), delay, -1.0f, true);
}

uint64_t Component::InvokeRepeatingRealtime(std::function<void()> fn, float first, float every) {
    return StartTimer(std::move(fn), first, std::max(0.0f, every), true);
}

void Component::CancelInvoke() {
    if (!_usesScheduler) return;
    if (World* w = World::Current()) w->scheduler().CancelInvoke(*this);
}

void Component::CancelInvoke(uint64_t id) {
    if (World* w = World::Current()) w->scheduler().CancelInvoke(id);
}

bool Component::IsInvoking() const {
    World* w = World::Current();
    return _usesScheduler && w && w->scheduler().IsInvoking(*this);
}

}  // namespace engine
