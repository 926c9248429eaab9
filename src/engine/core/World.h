#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Object;

/// Owns the scenes and runs frames in a fixed order:
/// 1 input (systems), 2 fixed steps (FixedUpdate, physics system, fixed-step coroutines),
/// 3 Start then Update, then systems' after-update, 4 timers and coroutines, 5 animation then LateUpdate,
/// 6 pending destructions, 7 render. One world is current at a time (World::Current()).
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world, or null when none exists.
    static World* Current();

    /// Runs one frame of `unscaledDt` real seconds (clamped to Time::kMaximumDeltaTime).
    void Step(float unscaledDt);
    /// Whether Step draws (phase 7).
    bool renderEnabled = false;

    /// Wall seconds spent in each phase of the last Step, when measurePhases is on (--frame-stats).
    struct PhaseTimes {
        double input = 0, fixedSteps = 0, update = 0, animation = 0, render = 0;
    };
    bool measurePhases = false;
    PhaseTimes lastPhases;

    Scene& CreateScene(std::string name);
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene);
    /// Objects moved here survive scene unloads.
    Scene& PersistentScene() const { return *_persistent; }
    /// Destroys every object of the scene at once and removes it (not the persistent scene).
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    /// Raised whenever another scene becomes active (SetActiveScene, or unloading the active scene), with
    /// the new one.
    Event<Scene&> activeSceneChanged;

    void AddSystem(WorldSystem* system);
    void RemoveSystem(WorldSystem* system);

    Scheduler& scheduler() { return _scheduler; }

    /// Queues destruction at the end of this frame (or after `delay` seconds of game time).
    void Destroy(Object* target, float delay = 0.0f);
    /// Destroys now: OnDisable, OnDestroy, then the object and its children are gone.
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject& go);

    /// Every live component, in activation order (for Find-style lookups).
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](GameObject& g) {
                if (found || (!includeInactive && !g.activeInHierarchy())) return;
                found = g.GetComponent<T>();
            },
            includeInactive);
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& g) {
                if (!includeInactive && !g.activeInHierarchy()) return;
                for (T* t : g.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    /// The first active object with the tag in hierarchy order (as ForEachObject), or null.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    /// Depth-first over every object of every scene (persistent scene last).
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;

    /// While building (nested calls count), components added wait: EndBuild runs Awake then OnEnable for
    /// each, in the order they were added, so references inside a template resolve before Awake.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();

    // Called by GameObject and Component.
    void RefreshComponent(Component& c);
    void OnComponentAdded(Component& c);
    int64_t frameCount() const { return _frame; }
    /// True while Step runs (callers that would tear the scene down mid-frame defer to its end).
    bool isStepping() const { return _stepping; }

  private:
    void RunStarts();
    GameObject* FindFirstActive(const std::function<bool(const GameObject&)>& match) const;
    /// Puts one round of starts in hierarchy order: scenes in load order (the persistent one last), each
    /// tree depth-first with parents before children, an object's components in the order they were added.
    void OrderByHierarchy(std::vector<Ref<Component>>& queue) const;
    void RunFixedSteps();
    void ProcessDestroys();
    void TearDown(GameObject& go);
    void TearDown(Component& c);
    void RemoveFromUpdates(Component& c);
    void CompactUpdates();
    template <typename Fn>
    void ForUpdates(Fn fn);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
    std::vector<WorldSystem*> _systems;
    Scheduler _scheduler;

    std::vector<Component*> _updates;  // started, live components; null marks a removal
    bool _updatesDirty = false;
    int _iterating = 0;
    std::vector<Ref<Component>> _startQueue;
    struct PendingDestroy {
        uint32_t slot, generation;
        double due;
    };
    std::vector<PendingDestroy> _destroyQueue;
    std::vector<Ref<Component>> _built;
    int _buildDepth = 0;
    float _fixedAccumulator = 0.0f;
    int64_t _frame = 0;
    bool _stepping = false;
    World* _previous = nullptr;
};

/// Shorthands on the current world.
void Destroy(Object* target, float delay = 0.0f);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(GameObject& go);

}  // namespace engine
