#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Log.h"

namespace engine {

class RecordingUrlOpener;
class ScriptedRandom;
class SceneManager;
class SettingsStore;
class World;
class WorldSystem;

/// A whole engine for tests, without window or sound: a world with its scene manager and the engine
/// modules on their null backends, a fixed frame time, a fresh temporary persistent data folder (settings
/// store in it, the settings table of the content folder over it), a scripted random source (empty
/// script: a fixed seed), log capture, a recording URL opener, and the project's real data from the
/// source tree. Everything it changed is put back when it goes.
class HeadlessWorld {
  public:
    struct Options {
        float frameTime = 1.0f / 60.0f;
        /// Start the registered engine modules (headless).
        bool modules = true;
        /// Load data/assets into the AssetDatabase (once per process and content folder).
        bool loadAssets = false;
        /// With loadAssets: read every asset again for this world, since assets carry working state
        /// that an earlier test may have changed.
        bool freshAssets = false;
        /// Content folders; empty: the source tree's data/ and assets/.
        std::filesystem::path dataRoot, assetsRoot;
        /// Also print captured log lines.
        bool echoLog = false;
    };

    HeadlessWorld();
    explicit HeadlessWorld(Options options);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    World& world() { return *_world; }
    SceneManager& scenes() { return *_scenes; }
    LogCapture& log() { return _log; }
    /// The scripted source every Random draw comes from: push the draws a test needs.
    ScriptedRandom& random() { return *_random; }
    /// The temporary persistent data folder.
    const std::filesystem::path& dataFolder() const { return _folder; }
    float frameTime() const { return _options.frameTime; }

    /// Runs frames of the fixed frame time.
    void Step(int frames = 1);
    /// Runs as many frames as `seconds` of frame time take (at least one).
    void StepSeconds(float seconds);

    /// Loads a scene at once; false when it failed (lastError() says why).
    bool LoadScene(std::string_view name);
    /// Load errors reported while this world lives.
    int loadErrorCount() const { return _errorCount; }
    const LoadError* lastError() const { return _lastError ? &*_lastError : nullptr; }
    /// Keeps a system alive with the world and adds it.
    WorldSystem& AddSystem(std::unique_ptr<WorldSystem> system);

    /// Reads every data asset again (pointers to the old ones dangle afterwards); false on a fault.
    bool ReloadAssets();
    /// Creates the boot objects (data/boot.json), as a run started with --scene does: the data assets are
    /// read first when this content folder's are not loaded yet.
    bool Boot();
    /// Writes a screenshot of the world as it is now (0: the window size); false with `error` set.
    bool Screenshot(const std::filesystem::path& path, int width = 0, int height = 0,
                    std::string* error = nullptr);
    /// The addresses Application::OpenURL handed over while this world lives.
    RecordingUrlOpener& urls() { return *_urls; }

  private:
    static std::filesystem::path& LoadedFrom();
    static void ClearTemplates();
    static bool AssetsKeptFor(const std::filesystem::path& data);

    Options _options;
    LogCapture _log;
    std::filesystem::path _folder;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    ScriptedRandom* _random = nullptr;
    RecordingUrlOpener* _urls = nullptr;
    EventSubscription _onError;
    int _errorCount = 0;
    std::optional<LoadError> _lastError;

    // What is put back.
    struct Saved;
    std::unique_ptr<Saved> _saved;
};

}  // namespace engine
