#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class FieldVisitor;

/// Base of everything attached to a GameObject.
///
/// Lifecycle, as the world runs it:
/// - Awake: once, when the object is first active in the hierarchy (right after creation for an active
///   object; after a template is fully built, so references inside it resolve).
/// - OnEnable / OnDisable: each time the component becomes / stops being active and enabled.
/// - Start: once, before the component's first FixedUpdate or Update (at the start of the next frame, or
///   before the Update phase for components that became active earlier in the same frame); parents first.
/// - FixedUpdate (each fixed step, then the physics step and its trigger/collision callbacks), Update,
///   coroutines and timers, animation, LateUpdate.
/// - OnDestroy: when the component or its object goes (end of the frame for Destroy).
/// Deactivating the object or destroying the component stops its coroutines and Invoke timers;
/// merely disabling the component does not. Listen subscriptions go when the component's teardown
/// begins (before OnDisable and OnDestroy), so a destroyed listener is never called.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy (and not destroyed).
    bool isActiveAndEnabled() const { return _live; }
    /// True once Destroy was asked for this component or its object.
    bool IsDestroying() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

    /// Editor fields: `v("speed", speed);` — read from and written to templates, scenes and clones.
    virtual void Fields(FieldVisitor&) {}
    /// The registered type name (empty for unregistered types).
    virtual const char* TypeName() const { return ""; }

    /// Runs the coroutine at once up to its first wait. Refused (warning) while the object is inactive.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    /// Calls fn after delay seconds of game time; repeating every `every` seconds for InvokeRepeating.
    uint64_t Invoke(std::function<void()> fn, float delay);
    uint64_t InvokeRepeating(std::function<void()> fn, float first, float every);
    /// The same on real time, running while the game is paused (menus, panel timers).
    uint64_t InvokeRealtime(std::function<void()> fn, float delay);
    uint64_t InvokeRepeatingRealtime(std::function<void()> fn, float first, float every);
    void CancelInvoke();
    void CancelInvoke(uint64_t id);
    bool IsInvoking() const;

    /// Calls `fn` on every raise of `event` until this component is destroyed (or StopListening). The
    /// event may go first. Refused on a component already being torn down.
    template <typename... Args, typename Fn>
    void Listen(Event<Args...>& event, Fn&& fn) {
        if (_destroyed) return;
        _subscriptions.push_back(event.Subscribe(typename Event<Args...>::Fn(std::forward<Fn>(fn))));
    }
    /// Drops every Listen subscription of this component.
    void StopListening() { _subscriptions.clear(); }

  private:
    uint64_t StartTimer(std::function<void()> fn, float delay, float repeat, bool unscaled);
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _live = false;  // OnEnable has run and OnDisable not yet
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;      // teardown under way
    bool _destroyQueued = false;  // Destroy asked for, due at the end of this frame
    bool _usesScheduler = false;
    bool _buildPending = false;  // added while a template is being built: Awake waits for EndBuild
    int32_t _updateIndex = -1;
    std::vector<EventSubscription> _subscriptions;
};

}  // namespace engine
