/*
 * Drives scenes of game objects through their lives: components are woken, enabled, started,
 * updated and finally torn down, with the systems called between those phases. RefreshComponent is
 * the gate into the running state and queues a first Start; RunStarts then moves the component
 * into the update list that ForUpdates walks. Step fixes the order of a frame and puts queued
 * destruction near its end. Callbacks may create, disable or destroy objects at nearly any point,
 * so the lists are walked by index, by copy or through Ref handles, and flags are set before the
 * callback they guard.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Worlds nest: the constructor remembers the previous one and the destructor puts it back, so they
// must be destroyed in reverse order of creation.
World* g_current = nullptr;
constexpr const char* kPersistentName = "DontDestroyOnLoad";
}  // namespace

World::World() : _previous(g_current) {
    g_current = this;
    Time::Reset();
    _scenes.push_back(std::make_unique<Scene>(kPersistentName));
    _persistent = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _active = _scenes.back().get();
}

World::~World() {
    // Walks a copy because a system may remove itself during teardown, as PerWorld::Forget does
    // through RemoveSystem.
    for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->OnWorldTeardown();
    _scheduler.Clear();
    // Index loops: OnDestroy may create objects, which lands them in these lists.
    for (size_t s = 0; s < _scenes.size(); ++s) {
        for (size_t i = 0; i < _scenes[s]->_roots.size(); ++i) TearDown(*_scenes[s]->_roots[i]);
    }
    // Cleared a second time because OnDestroy may have started coroutines or timers whose owners
    // are about to be freed.
    _scheduler.Clear();
    // Holds raw component pointers, so it is emptied before the roots are freed.
    _updates.clear();
    for (auto& scene : _scenes) scene->_roots.clear();
    _scenes.clear();
    g_current = _previous;
}

World* World::Current() {
    return g_current;
}

Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name)));
    return *_scenes.back();
}

void World::SetActiveScene(Scene& scene) {
    if (&scene == _persistent || &scene == _active) return;
    _active = &scene;
    activeSceneChanged.Invoke(scene);
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : _scenes) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == _persistent) {
        Log::Warning("The persistent scene cannot be unloaded");
        return;
    }
    // Only runs the callbacks and sets the flags; the objects stay allocated until the loop below
    // frees them.
    for (size_t i = 0; i < scene._roots.size(); ++i) TearDown(*scene._roots[i]);
    // OnDestroy may have created objects in this scene; they go too.
    while (!scene._roots.empty()) {
        // The roots move to a local list first, so objects created while these are torn down or
        // freed land in the scene's own list and are picked up by the next pass.
        auto roots = std::move(scene._roots);
        scene._roots.clear();
        for (auto& r : roots) {
            if (!r->_destroyed) TearDown(*r);
        }
        roots.clear();
    }
    CompactUpdates();
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    // Read before the erase, which frees `scene`; the reference must not be used after that.
    const bool wasActive = _active == &scene;
    if (it != _scenes.end()) _scenes.erase(it);
    if (wasActive) {
        _active = nullptr;
        // There is no early exit, so the last non-persistent scene in the list wins. With none
        // left a fresh one is created, which keeps `_active` from staying null.
        for (auto& s : _scenes) {
            if (s.get() != _persistent) _active = s.get();
        }
        if (!_active) _active = &CreateScene("Untitled");
        activeSceneChanged.Invoke(*_active);
    }
}

void World::AddSystem(WorldSystem* system) {
    if (std::find(_systems.begin(), _systems.end(), system) != _systems.end()) return;
    _systems.push_back(system);
    // The stable sort keeps systems of equal order in the sequence they were added.
    std::stable_sort(_systems.begin(), _systems.end(),
                     [](WorldSystem* a, WorldSystem* b) { return a->order() < b->order(); });
}

void World::RemoveSystem(WorldSystem* system) {
    std::erase(_systems, system);
}

// --- lifecycle ----------------------------------------------------------------

void World::OnComponentAdded(Component& c) {
    // While a build is open the component is only noted, so its Awake does not run against a
    // half-built object.
    if (_buildDepth > 0) {
        c._buildPending = true;
        _built.push_back(Ref<Component>(&c));
        return;
    }
    RefreshComponent(c);
}

void World::EndBuild() {
    // Builds nest, and only the outermost end does the work. A call with no open build is ignored.
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    auto built = std::move(_built);
    _built.clear();
    // The pending flags are cleared in a pass of their own. If one component's Awake then
    // refreshes another from the same build, that one can wake at once instead of being turned
    // away. The handles cover components destroyed along the way.
    for (auto& r : built) {
        if (Component* c = r.Get()) c->_buildPending = false;
    }
    for (auto& r : built) {
        if (Component* c = r.Get()) RefreshComponent(*c);
    }
}

void World::RefreshComponent(Component& c) {
    // Compares what the component's state should be with what it is and runs only the callbacks
    // for the difference, so a repeated call without a change does nothing.
    if (c._buildPending) return;
    GameObject& go = c.gameObject();
    if (&c == &go.transform()) return;
    if (!c._awoken && go.activeInHierarchy() && !c._destroyed) {
        // Set before the call so that a refresh from inside Awake cannot wake it twice. `_enabled`
        // is not asked here: a disabled component on an active object still wakes.
        c._awoken = true;
        c.Awake();
    }
    // Worked out after Awake, which may have disabled or destroyed the component.
    const bool should = !c._destroyed && c._enabled && go.activeInHierarchy() && !go._destroyed;
    if (should && !c._live) {
        c._live = true;
        c.OnEnable();
        if (!c._live) return;  // disabled from inside OnEnable
        // On the first enable the component only queues for Start and gets no updates until
        // RunStarts has run it. On a later enable it joins the update list directly.
        if (!c._started) {
            if (!c._startQueued) {
                c._startQueued = true;
                _startQueue.push_back(Ref<Component>(&c));
            }
        } else if (c._updateIndex < 0) {
            c._updateIndex = static_cast<int32_t>(_updates.size());
            _updates.push_back(&c);
        }
    } else if (!should && c._live) {
        c._live = false;
        RemoveFromUpdates(c);
        c.OnDisable();
    }
}

void World::RemoveFromUpdates(Component& c) {
    if (c._updateIndex < 0) return;
    // The slot is emptied rather than erased, because erasing would shift the other components'
    // indices and upset a ForUpdates pass in progress.
    _updates[c._updateIndex] = nullptr;
    c._updateIndex = -1;
    _updatesDirty = true;
}

void World::CompactUpdates() {
    // Must not move entries during a pass; ForUpdates calls this again once the outermost pass is
    // over.
    if (!_updatesDirty || _iterating > 0) return;
    size_t w = 0;
    for (size_t r = 0; r < _updates.size(); ++r) {
        if (Component* c = _updates[r]) {
            // Closes the gaps in order and rewrites the stored indices: with [A, null, B], B moves
            // from 2 to 1 and the list shrinks to two.
            c->_updateIndex = static_cast<int32_t>(w);
            _updates[w++] = c;
        }
    }
    _updates.resize(w);
    _updatesDirty = false;
}

// The length is fixed before the loop, so components that join during a pass wait for the next
// one. Access is by index because joining may reallocate the vector.
template <typename Fn>
void World::ForUpdates(Fn fn) {
    CompactUpdates();
    ++_iterating;
    const size_t n = _updates.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _updates[i];
        if (c && c->_live) fn(*c);
    }
    --_iterating;
    CompactUpdates();
}

void World::OrderByHierarchy(std::vector<Ref<Component>>& queue) const {
    if (queue.size() < 2) return;
    // The trees holding queued components, each once; walking them depth-first gives the order.
    std::vector<GameObject*> roots;
    for (auto& r : queue) {
        Component* c = r.Get();
        if (!c) continue;
        GameObject* g = &c->gameObject();
        while (g->_parent) g = g->_parent;
        roots.push_back(g);
    }
    // Sorting by address serves only to bring duplicates together; the real order comes from the
    // places below.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    if (roots.size() > 1) {
        struct Place {
            uint32_t scene, index;
            GameObject* root;
        };
        std::vector<Place> places;
        places.reserve(roots.size());
        std::unordered_map<const GameObject*, uint32_t> indexOf;  // for long root lists
        const Scene* indexed = nullptr;
        for (GameObject* root : roots) {
            uint32_t scene = UINT32_MAX;  // the persistent scene last, as in ForEachObject
            for (size_t i = 0; i < _scenes.size(); ++i) {
                if (_scenes[i].get() == root->_scene && root->_scene != _persistent)
                    scene = static_cast<uint32_t>(i);
            }
            const auto& list = root->_scene->_roots;
            uint32_t index = UINT32_MAX;
            // For long lists with several roots to place, a lookup table replaces a scan per root.
            // It covers one scene at a time and is rebuilt when the next root belongs to a
            // different scene.
            if (list.size() > 64 && roots.size() > 4) {
                if (indexed != root->_scene) {
                    indexed = root->_scene;
                    indexOf.clear();
                    for (size_t i = 0; i < list.size(); ++i)
                        indexOf[list[i].get()] = static_cast<uint32_t>(i);
                }
                if (auto it = indexOf.find(root); it != indexOf.end()) index = it->second;
            } else {
                for (size_t i = 0; i < list.size(); ++i) {
                    if (list[i].get() == root) index = static_cast<uint32_t>(i);
                }
            }
            places.push_back({scene, index, root});
        }
        std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
            return a.scene != b.scene ? a.scene < b.scene : a.index < b.index;
        });
        for (size_t i = 0; i < places.size(); ++i) roots[i] = places[i].root;
    }
    std::vector<Ref<Component>> ordered;
    ordered.reserve(queue.size());
    std::vector<GameObject*> stack;
    for (GameObject* root : roots) {
        stack.push_back(root);
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Every queued component is in this queue (it was moved out whole), so the flag finds them.
            for (auto& c : g->_components) {
                if (c->_startQueued) ordered.emplace_back(c.get());
            }
            // Pushed in reverse so the first child is popped first, which gives parents before
            // children and siblings in list order.
            for (auto it = g->_children.rbegin(); it != g->_children.rend(); ++it) stack.push_back(it->get());
        }
    }
    // Components destroyed since they were queued are not found in the walk and so drop out.
    queue = std::move(ordered);
}

void World::RunStarts() {
    // A Start may enable further components; they enter the emptied queue and run in the next
    // round. After 16 rounds the remainder waits for the next call, so a chain of Starts that
    // keeps creating objects cannot hang the frame.
    for (int round = 0; round < 16 && !_startQueue.empty(); ++round) {
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        OrderByHierarchy(queue);
        for (auto& r : queue) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared even if Start is skipped below, so a component disabled in the meantime can
            // queue again when it is next enabled.
            c->_startQueued = false;
            if (!c->_live || c->_started) continue;
            // Set before the call: if Start disables and re-enables its own component,
            // RefreshComponent puts it straight into the update list. The index check below then
            // prevents a second entry.
            c->_started = true;
            c->Start();
            if (c->_live && c->_updateIndex < 0) {
                c->_updateIndex = static_cast<int32_t>(_updates.size());
                _updates.push_back(c);
            }
        }
    }
}

// --- the frame ----------------------------------------------------------------

void World::Step(float unscaledDt) {
    // Written as a negated comparison so that NaN also becomes zero, since it fails every ordered
    // comparison.
    if (!(unscaledDt >= 0.0f)) unscaledDt = 0.0f;
    Time::unscaledDeltaTime = std::min(unscaledDt, Time::kMaximumDeltaTime);
    // Scaling comes after the clamp: a 0.5 s hitch at time scale 2 gives about 0.333 s unscaled
    // and 0.667 s of game time.
    Time::deltaTime = Time::unscaledDeltaTime * std::max(0.0f, Time::timeScale);
    Time::time += Time::deltaTime;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::frameCount = ++_frame;
    _stepping = true;

    using Clock = std::chrono::steady_clock;
    Clock::time_point mark;
    if (measurePhases) mark = Clock::now();
    // Adds the time since the last mark to one phase.
    auto lap = [&](double& phase) {
        if (!measurePhases) return;
        const Clock::time_point now = Clock::now();
        phase = std::chrono::duration<double>(now - mark).count();
        mark = now;
    };

    RunStarts();
    // The system loops each take a fresh copy, so a hook may add or remove systems; an added one
    // is first called in the next phase.
    for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->OnInput();
    lap(lastPhases.input);

    RunFixedSteps();
    lap(lastPhases.fixedSteps);

    // Components created by input or fixed steps get their Start here, ahead of this frame's
    // updates.
    RunStarts();
    ForUpdates([](Component& c) { c.Update(); });
    for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->OnAfterUpdate();

    _scheduler.RunFrame();
    lap(lastPhases.update);

    // Runs before LateUpdate, so late updates see what the systems animated this frame.
    for (WorldSystem* s : std::vector<WorldSystem*>(_systems))
        s->OnAnimate(Time::deltaTime, Time::unscaledDeltaTime);
    ForUpdates([](Component& c) { c.LateUpdate(); });

    // Objects passed to Destroy earlier in the frame last through LateUpdate and are gone before
    // the end-of-frame and render hooks.
    ProcessDestroys();
    _stepping = false;  // end-of-frame work (scene loads) may rebuild the scene
    for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->OnEndOfFrame();
    lap(lastPhases.animation);

    if (renderEnabled) {
        for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->OnRender();
    }
    lap(lastPhases.render);
}

void World::RunFixedSteps() {
    if (Time::timeScale <= 0.0f) return;
    _fixedAccumulator += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    const float step = Time::fixedDeltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; another frame of
    // 0.05 makes 0.06 and runs three. The small tolerance accepts a sum that rounding left just
    // short of a full step.
    while (_fixedAccumulator + 1e-6f >= step) {
        _fixedAccumulator -= step;
        Time::inFixedStep = true;
        // Code that reads deltaTime during a fixed step gets the step length; the frame's value is
        // put back afterwards for the update phase.
        Time::deltaTime = step;
        Time::fixedTime += step;
        ForUpdates([](Component& c) { c.FixedUpdate(); });
        for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->OnFixedStep(step);
        _scheduler.RunFixed();
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
    // The tolerance can let a step take slightly more than was there, leaving a tiny negative
    // remainder.
    if (_fixedAccumulator < 0.0f) _fixedAccumulator = 0.0f;
}

// --- destruction --------------------------------------------------------------

void World::Destroy(Object* target, float delay) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->_destroyed) return;
        // Flagged only when destruction is immediate; an object with a delay carries no mark while
        // it waits.
        if (delay <= 0.0f) go->_destroying = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->_destroyed) return;
        if (&c->gameObject().transform() == c) {
            Log::Warning("A Transform cannot be destroyed; destroy its GameObject instead");
            return;
        }
        if (delay <= 0.0f) c->_destroyQueued = true;
    }
    // Minus infinity compares as due at whatever the clock reads, so entries without a delay go in
    // the next ProcessDestroys.
    const double due =
        delay > 0.0f ? static_cast<double>(Time::time) + delay : -std::numeric_limits<double>::infinity();
    // Slot and generation are stored instead of the pointer, so an entry whose object has already
    // gone, or a duplicate request, resolves to null and is skipped.
    _destroyQueue.push_back({target->RegistrySlot(), target->RegistryGeneration(), due});
}

void World::ProcessDestroys() {
    for (int round = 0; round < 8 && !_destroyQueue.empty(); ++round) {
        const double now = Time::time;
        std::vector<PendingDestroy> due, later;
        for (auto& p : _destroyQueue) (p.due <= now ? due : later).push_back(p);
        // The queue is replaced before anything is destroyed, so Destroy calls made from OnDestroy
        // are appended to it and handled in the next round, for up to eight rounds a frame.
        _destroyQueue = std::move(later);
        if (due.empty()) break;
        for (auto& p : due) {
            if (Object* o = Object::Resolve(p.slot, p.generation)) DestroyImmediate(o);
        }
    }
    CompactUpdates();
}

void World::TearDown(Component& c) {
    if (c._destroyed) return;
    // Set first, so a nested teardown returns at once and a refresh from OnDisable or OnDestroy
    // cannot enable the component again.
    c._destroyed = true;
    c._subscriptions.clear();
    if (c._live) {
        c._live = false;
        RemoveFromUpdates(c);
        c.OnDisable();
    }
    c.StopAllCoroutines();
    c.CancelInvoke();
    // OnDestroy pairs with Awake: a component that never woke does not get it.
    if (c._awoken) c.OnDestroy();
    c.StopAllCoroutines();  // OnDestroy may have started some
    c.CancelInvoke();
    c._subscriptions.clear();
}

// Works in passes over the subtree: mark, cut subscriptions, disable, then destroy. All objects
// are marked before the first callback, and live components go through OnDisable before the
// OnDestroy pass begins. Nothing is freed here; the caller that holds the ownership does that.
void World::TearDown(GameObject& root) {
    if (root._destroyed) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->_destroyed) continue;
        g->_destroyed = true;
        g->_destroying = true;
        subtree.push_back(g);
        for (auto it = g->_children.rbegin(); it != g->_children.rend(); ++it) stack.push_back(it->get());
    }
    // No listener of the subtree hears what its neighbours' OnDisable or OnDestroy announce.
    for (GameObject* g : subtree) {
        for (auto& c : g->_components) c->_subscriptions.clear();
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component& c = *g->_components[i];
            if (c._live) {
                c._live = false;
                RemoveFromUpdates(c);
                c.OnDisable();
            }
        }
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component& c = *g->_components[i];
            // The Transform is skipped and not marked destroyed, so OnDestroy callbacks can still
            // read positions.
            if (&c == g->_transform) continue;
            c._destroyed = true;
            c.StopAllCoroutines();
            c.CancelInvoke();
            if (c._awoken) c.OnDestroy();
            c.StopAllCoroutines();
            c.CancelInvoke();
            c._subscriptions.clear();
        }
    }
}

void World::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->_destroyed) return;
        TearDown(*go);
        // The owning list is looked up after the teardown, because callbacks may have changed the
        // parent or the order of siblings.
        auto& list = go->_parent ? go->_parent->_children : go->_scene->_roots;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& g) { return g.get() == go; });
        if (it != list.end()) {
            // Ownership leaves the list before the object is freed, so destructors that run now
            // find a list without a half-removed entry.
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            owned.reset();
        }
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        GameObject& go = c->gameObject();
        if (c == go._transform) return;
        TearDown(*c);
        auto it =
            std::find_if(go._components.begin(), go._components.end(), [&](auto& p) { return p.get() == c; });
        if (it != go._components.end()) {
            std::unique_ptr<Component> owned = std::move(*it);
            go._components.erase(it);
            owned.reset();
        }
        return;
    }
    Log::Warning("DestroyImmediate on an object that is neither a GameObject nor a Component");
}

void World::DontDestroyOnLoad(GameObject& go) {
    // Only roots belong directly to a scene, so the whole tree that contains `go` moves, not just
    // `go`.
    GameObject* root = &go;
    while (root->_parent) root = root->_parent;
    Scene* from = root->_scene;
    if (!from || from == _persistent) return;
    auto it =
        std::find_if(from->_roots.begin(), from->_roots.end(), [&](auto& g) { return g.get() == root; });
    if (it == from->_roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->_roots.erase(it);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Descendants carry their own scene pointer, which would otherwise still name the scene
        // they left.
        g->_scene = _persistent;
        for (auto& c : g->_children) stack.push_back(c.get());
    }
    _persistent->_roots.push_back(std::move(owned));
}

// --- lookups ------------------------------------------------------------------

namespace {
void Walk(GameObject& g, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    // An inactive object being destroyed is passed over together with its children, even when
    // inactive ones are asked for; one that is still active is visited.
    if (g.IsDestroying() && !g.activeInHierarchy()) return;
    if (!includeInactive && !g.activeInHierarchy()) return;
    fn(g);
    // The size is read again on each turn, because `fn` may add children.
    for (size_t i = 0; i < g.children().size(); ++i) Walk(*g.children()[i], fn, includeInactive);
}
// The first active object of the subtree that matches, depth-first.
GameObject* FirstActive(GameObject& g, const std::function<bool(const GameObject&)>& match) {
    // Stops the descent as well, so nothing below an inactive object is considered.
    if (!g.activeInHierarchy()) return nullptr;
    if (match(g)) return &g;
    for (size_t i = 0; i < g.children().size(); ++i) {
        if (GameObject* found = FirstActive(*g.children()[i], match)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* World::FindFirstActive(const std::function<bool(const GameObject&)>& match) const {
    for (auto& s : _scenes) {
        // The persistent scene is stored first but searched last, so a match in a loaded scene
        // wins over a persistent one.
        if (s.get() == _persistent) continue;
        for (size_t i = 0; i < s->_roots.size(); ++i) {
            if (GameObject* found = FirstActive(*s->_roots[i], match)) return found;
        }
    }
    for (size_t i = 0; i < _persistent->_roots.size(); ++i) {
        if (GameObject* found = FirstActive(*_persistent->_roots[i], match)) return found;
    }
    return nullptr;
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    for (auto& s : _scenes) {
        if (s.get() == _persistent) continue;
        for (size_t i = 0; i < s->_roots.size(); ++i) Walk(*s->_roots[i], fn, includeInactive);
    }
    for (size_t i = 0; i < _persistent->_roots.size(); ++i)
        Walk(*_persistent->_roots[i], fn, includeInactive);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    return FindFirstActive([tag](const GameObject& g) { return g.CompareTag(tag); });
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& g) {
            // These are plain pointers, good only until the objects are destroyed; keep a Ref to
            // hold one across frames.
            if (g.CompareTag(tag)) out.push_back(&g);
        },
        false);
    return out;
}

GameObject* World::Find(std::string_view name) const {
    return FindFirstActive([name](const GameObject& g) { return g.name == name; });
}

void Destroy(Object* target, float delay) {
    // The free functions act on the most recently made world still alive and do nothing when there
    // is none.
    if (World* w = World::Current()) w->Destroy(target, delay);
}

void DestroyImmediate(Object* target) {
    if (World* w = World::Current()) w->DestroyImmediate(target);
}

void DontDestroyOnLoad(GameObject& go) {
    if (World* w = World::Current()) w->DontDestroyOnLoad(go);
}

}  // namespace engine
