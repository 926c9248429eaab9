#pragma once
#include <memory>
#include <vector>

#include "engine/core/EventSubscription.h"
#include "engine/platform/CommandLine.h"

namespace engine {

class SceneManager;
class World;
class WorldSystem;

/// The game's main loop. Sets up the platform (log level, seed, content and persistent folders,
/// settings, language), starts the engine modules, loads the data assets and the first scene, then runs
/// frames until the game quits, the frame or second limit is reached, or a load fails. Headless runs use
/// a fixed frame time of 1/60 s.
///
/// Exit status: 0 normal end, 1 a data file failed to load or the platform could not be set up, 2 bad
/// command line (from Main).
class App {
  public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    /// The scene a run starts in when --scene is not given ("Sandbox" while the game has no menu).
    static constexpr const char* kDefaultScene = "Menu";
    static constexpr const char* kFallbackScene = "Sandbox";

    explicit App(CommandLineOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs the whole game; the exit status.
    int Run();

    /// Parses the command line (usage and 2 on bad flags, usage and 0 for --help) and runs.
    static int Main(int argc, const char* const* argv);

  private:
    bool SetUp();
    void Loop();
    void ShutDown();

    CommandLineOptions _options;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<WorldSystem>> _modules;
    EventSubscription _onLoadError;
};

}  // namespace engine
