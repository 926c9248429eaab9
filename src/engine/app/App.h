#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventSubscription.h"
#include "engine/platform/CommandLine.h"

namespace engine {

class SceneManager;
class World;
class WorldSystem;

/// The game's main loop. Sets up the platform (log level, seed, window size, content and persistent
/// folders, the settings store and table, language, frame rate and vsync, which follow their settings
/// while the game runs), starts the engine modules, loads the data assets, creates the boot objects when
/// a scene is started directly with --scene, loads the first scene, then runs frames until the game
/// quits, the frame or second limit is reached, or a load fails. Headless runs use a fixed frame time of
/// 1/60 s. Screenshots asked for are taken after the frame that reaches their moment.
///
/// Exit status: 0 normal end, 1 a data file failed to load, the platform could not be set up or a
/// screenshot failed, 2 bad command line (from Main).
class App {
  public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    /// The scene a run starts in when --scene is not given.
    static constexpr const char* kDefaultScene = "Menu";

    explicit App(CommandLineOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs the whole game; the exit status.
    int Run();

    /// Parses the command line (usage and 2 on bad flags, usage and 0 for --help) and runs.
    static int Main(int argc, const char* const* argv);

    /// Asks for a screenshot to `path` once `seconds` of frame time have run (after the frame that
    /// reaches it; 0 is before the first frame), or at the end of the run for a negative time. A moment
    /// the run never reaches is reported with a warning; a failed screenshot makes the exit status 1.
    void RequestScreenshot(std::filesystem::path path, double seconds);
    /// The file of the screenshot at a moment of --at: `path` itself for one moment, else
    /// "<stem>-<moment>s<extension>" ("shot-0.5s.png").
    static std::filesystem::path ScreenshotFile(const std::filesystem::path& path, const std::string& moment,
                                                bool several);

  private:
    bool SetUp();
    void ApplyPlatformSettings();
    void Loop();
    void TakeScreenshots(double elapsed, bool atEnd);
    void ShutDown();

    struct Screenshot {
        std::filesystem::path path;
        double seconds;  // < 0: at the end
    };

    CommandLineOptions _options;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<WorldSystem>> _modules;
    EventSubscription _onLoadError;
    EventSubscription _onSceneActive;
    std::vector<EventSubscription> _settingListeners;
    std::vector<Screenshot> _screenshots;  // in time order, the end ones last
    bool _screenshotFailed = false;
};

}  // namespace engine
