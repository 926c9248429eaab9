#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class Scene;
class Template;
class World;

enum class LoadSceneMode { Single, Additive };

/// Loads scenes by name from data/scenes/<Name>.json into its world. A single load destroys every object
/// of the loaded scenes except the persistent ones (DontDestroyOnLoad) and makes the new scene active;
/// an additive load adds the scene beside the others. A load that meets a fault stops with one error
/// naming file and JSON path, and the scenes already loaded stay as they were.
///
/// Loads asked for during a frame happen at its end (after pending destructions), so no object is torn
/// down under a running Update; outside a frame (start-up, tests) a load happens at once.
class SceneManager : public WorldSystem {
  public:
    explicit SceneManager(World& world);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The scene manager of the current world (the last one made), or null.
    static SceneManager* Current();

    /// Loads a scene; false when no scene has the name or (at once) the load failed.
    bool Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a load that completes over the next frames: read at the end of this frame, built and made
    /// current at the end of the next one. Null when no scene has the name.
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys a loaded scene's objects and removes it; false when no loaded scene has the name.
    bool Unload(std::string_view name);

    Scene& ActiveScene() const;
    const std::string& ActiveSceneName() const;
    /// True when data/scenes/<name>.json exists.
    static bool Exists(std::string_view name);
    /// Loads still waiting for the end of a frame.
    size_t pendingLoads() const { return _queue.size(); }

    /// Raised once a loaded scene's objects are awake (after it became active, for a single load).
    Event<Scene&> sceneLoaded;
    /// Raised when a load stops on a fault (after it was reported).
    Event<const LoadError&> loadFailed;

    /// Shorthands on the current scene manager.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::string GetActiveSceneName();

    void OnEndOfFrame() override;
    void OnWorldTeardown() override;
    int order() const override { return 1000; }  // after other systems' end-of-frame work

  private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;  // null for a plain load
        std::unique_ptr<Template> parsed;
    };
    bool Read(const std::string& name, std::unique_ptr<Template>& out);
    bool Build(const std::string& name, const Template& t, LoadSceneMode mode);
    void Fail(const LoadError& error);
    void Finish(Pending& p, bool ok);

    World* _world;
    SceneManager* _previous;
    std::vector<Pending> _queue;
    bool _loading = false;
};

}  // namespace engine
