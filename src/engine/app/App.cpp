/*
 * Carries one run of the game from the command line to its exit status. Main answers usage, help
 * and version requests itself; otherwise Run goes through SetUp, Loop and ShutDown, and a SetUp
 * that stops halfway still passes through ShutDown. Quit requests from load faults, signals or
 * game code meet in Application's quit state, which Loop polls between frames. Loop also adds up
 * the time the world has run, and the frame limits and the sorted screenshot queue are measured
 * against it.
 */
#include "engine/app/App.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/app/FrameStats.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/CrashGuard.h"
#include "engine/platform/ModuleRegistry.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTable.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/BootList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// "Large text" draws every label this much bigger where it fits.
constexpr float kLargeTextScale = 1.25f;

// Zero means no signal has arrived. The handler only stores the number, because logging or locking
// is not allowed inside a signal handler; Loop does the rest at the top of its next frame, so a
// signal during SetUp waits until then.
volatile std::sig_atomic_t g_signal = 0;
extern "C" void OnSignal(int sig) {
    g_signal = sig;
}

// The folder holding data/ and assets/, beside the binary: an installed game's ../share/emberhollow,
// else the source tree a build-tree binary was made from. An installed game never looks further, so a
// data/ in the working folder or a stale source tree cannot stand in for its own.
fs::path ContentRoot(std::vector<fs::path>& searched) {
    std::error_code ec;
    // Where /proc does not exist this sets the error code, and the search goes straight to the
    // source tree.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) {
        // A binary at /opt/eh/bin/game gives /opt/eh/share/emberhollow.
        const fs::path installed = (exe.parent_path() / ".." / "share" / "emberhollow").lexically_normal();
        searched.push_back(installed);
        if (fs::is_directory(installed / "data", ec)) return installed;
        // The installed folder exists but holds no data/: the empty path makes SetUp stop with an
        // error unless --data-dir was given.
        if (fs::exists(installed, ec)) return {};
    }
    const fs::path source = EH_SOURCE_DIR;
    searched.push_back(source);
    if (fs::is_directory(source / "data", ec)) return source;
    return {};
}

}  // namespace

App::App(CommandLineOptions options) : _options(std::move(options)) {}

// After Run this is a second call, which ends at the null world.
App::~App() {
    ShutDown();
}

int App::Main(int argc, const char* const* argv) {
    const char* program = argc > 0 ? argv[0] : "emberhollow";
    CommandLine::Result r = CommandLine::Parse(argc, argv);
    if (!r.ok) {
        std::fprintf(stderr, "%s: %s\n%s", program, r.error.c_str(), CommandLine::Usage(program).c_str());
        return 2;
    }
    if (r.options.help) {
        std::fputs(CommandLine::Usage(program).c_str(), stdout);
        return 0;
    }
    if (r.options.version) {
        std::printf("Ember Hollow %s (commit %s)\n", BuildInfo::Version(), BuildInfo::Commit());
        return 0;
    }
    App app(r.options);
    return app.Run();
}

void App::RequestScreenshot(fs::path path, double seconds) {
    Screenshot shot{std::move(path), seconds};
    // Orders timed shots by moment and puts every negative one behind them: requests for -1, 2 and
    // 0.5 are kept as 0.5, 2, -1. TakeScreenshots looks only at the front and depends on this.
    auto later = [](const Screenshot& a, const Screenshot& b) {
        if ((a.seconds < 0) != (b.seconds < 0)) return b.seconds < 0;
        return a.seconds < b.seconds;
    };
    // upper_bound places a shot behind those of the same moment, so equal moments keep their order
    // of request. The search has finished before insert moves from the shot.
    _screenshots.insert(std::upper_bound(_screenshots.begin(), _screenshots.end(), shot, later),
                        std::move(shot));
}

fs::path App::ScreenshotFile(const fs::path& path, const std::string& moment, bool several) {
    if (!several) return path;
    fs::path out = path;
    out.replace_filename(path.stem().string() + "-" + moment + "s" + path.extension().string());
    return out;
}

void App::TakeScreenshots(double elapsed, bool atEnd) {
    while (!_screenshots.empty()) {
        const Screenshot& next = _screenshots.front();
        // The small tolerance accepts a sum of frame times that rounding left just short:
        // 0.9999999995 counts as 1.
        const bool due = next.seconds < 0 ? atEnd : next.seconds <= elapsed + 1e-9;
        if (!due) {
            // The queue is sorted, so nothing behind a shot that is not due can be due. At the end
            // an unreached shot is dropped instead, to get to the end shots behind it; it does not
            // touch the exit status.
            if (!atEnd) return;
            Log::Warning("Screenshot " + next.path.string() + " at " + std::to_string(next.seconds) +
                         " s not taken: the run ended after " + std::to_string(elapsed) + " s");
            _screenshots.erase(_screenshots.begin());
            continue;
        }
        std::string error;
        if (ScreenCapture::Take(next.path, 0, 0, &error)) {
            Log::Trace("Screenshot written: " + next.path.string() + " at " + std::to_string(elapsed) + " s");
        } else {
            Log::Error("Screenshot " + next.path.string() + " failed: " + error);
            _screenshotFailed = true;
        }
        // Erased on failure too, or the same shot would be tried again after each frame. It has to
        // come last, as `next` refers to this element.
        _screenshots.erase(_screenshots.begin());
    }
}

void App::ApplyPlatformSettings() {
    SettingsTable& table = SettingsTable::Main();
    // A value of another type leaves the frame rate as it was; the same goes for vsync and
    // fullscreen. Language and large text fall back to a default instead.
    auto frameRate = [](const SettingValue& v) {
        if (const int* fps = std::get_if<int>(&v)) Application::targetFrameRate = *fps;
    };
    auto vSync = [](const SettingValue& v) {
        if (const bool* on = std::get_if<bool>(&v)) Application::vSyncCount = *on ? 1 : 0;
    };
    auto fullscreen = [](const SettingValue& v) {
        if (const bool* on = std::get_if<bool>(&v)) Application::fullscreen = *on;
    };
    auto language = [](const SettingValue& v) {
        const std::string* code = std::get_if<std::string>(&v);
        SystemLanguage::Set(code && !code->empty() ? *code : SystemLanguage::FromEnvironment());
    };
    struct Binding {
        const char* name;
        std::function<void(const SettingValue&)> apply;
    };
    auto largeText = [](const SettingValue& v) {
        const bool* on = std::get_if<bool>(&v);
        ui::Text::sizeScale = on && *on ? kLargeTextScale : 1.0f;
    };
    const Binding bindings[] = {{"LargeText", largeText},
                               {"TargetFrameRate", frameRate},
                               {"VSync", vSync},
                               {"Fullscreen", fullscreen},
                               {"Language", language}};
    for (const Binding& b : bindings) {
        // A setting the table does not define is neither applied nor followed, so the platform
        // keeps its current value.
        if (!table.Find(b.name)) continue;
        // --lang decides for this run until the player picks a language.
        if (std::string_view(b.name) != "Language" || _options.lang.empty()) b.apply(table.Get(b.name));
        _settingListeners.push_back(table.Subscribe(b.name, b.apply));
    }
}

bool App::SetUp() {
    if (_options.logLevel) Log::SetLevel(*_options.logLevel);
    // Has to come before anything that may ask to quit, since SetUp later reads the quit state to
    // learn whether a step failed.
    Application::ResetQuit();
    Application::SetHeadless(_options.headless);
    Application::SetOffline(_options.offline);
    Application::windowWidth = _options.width > 0 ? _options.width : Application::kDefaultWidth;
    Application::windowHeight = _options.height > 0 ? _options.height : Application::kDefaultHeight;
    if (_options.safeArea) {
        const auto& m = *_options.safeArea;  // left, top, right, bottom
        // The option's order differs from the struct's: 10, 20, 30, 40 means left 10, top 20,
        // right 30, bottom 40.
        Screen::SetSafeArea(ScreenInsets{.left = m[0], .bottom = m[3], .right = m[2], .top = m[1]});
    }
    if (!_options.screenshot.empty()) {
        const fs::path file = _options.screenshot;
        if (_options.screenshotAt.empty()) RequestScreenshot(file, -1.0);
        for (const ScreenshotMoment& m : _options.screenshotAt)
            RequestScreenshot(ScreenshotFile(file, m.text, _options.screenshotAt.size() > 1), m.seconds);
    }

    // The seed is logged even when drawn at random, so that a run can be repeated by passing it.
    const uint64_t seed = _options.seed ? *_options.seed : std::random_device{}();
    Random::InitState(seed);
    Log::Debug("Random seed " + std::to_string(seed));

    std::vector<fs::path> searched;
    const fs::path root = ContentRoot(searched);
    // Without a root this is the relative path "data"; the next check returns before it could be
    // looked up in the working folder.
    fs::path data = _options.dataDir.empty() ? root / "data" : fs::path(_options.dataDir);
    std::error_code ec;
    if (_options.dataDir.empty() && root.empty()) {
        std::string places;
        for (const fs::path& p : searched) places += (places.empty() ? "" : ", ") + p.string();
        Log::Error("No game content found (looked in " + places + "); name it with --data-dir");
        return false;
    }
    if (!fs::is_directory(data, ec)) {
        Log::Error("The data folder " + data.string() + " does not exist");
        return false;
    }
    // Sprites, sounds and texts are the game's own, whichever data folder is read.
    Resources::SetContent(data, (root.empty() ? fs::path(EH_SOURCE_DIR) : root) / "assets");

    const fs::path save = PersistentData::Resolve(_options.saveDir);
    std::string why;
    if (!PersistentData::Ensure(save, &why)) {
        Log::Error("No persistent data folder: " + why);
        return false;
    }
    PersistentData::SetPath(save);
    const fs::path crashes = save / "crash";
    // Looked up before this run installs its own guard on the same folder.
    if (fs::path last = CrashGuard::Unnoticed(crashes); !last.empty()) {
        Log::Warning("An earlier run crashed; its report is " + last.string());
        CrashGuard::SetPendingReport(std::move(last));
    }
    CrashGuard::Install(crashes);
    CrashGuard::SetSeed(seed);
    auto settings = std::make_unique<SettingsStore>(PersistentData::SettingsFile());
    settings->Load();
    SettingsStore::SetMain(std::move(settings));
    auto table = std::make_unique<SettingsTable>();
    if (!table->Load()) return false;
    table->CheckStored();
    SettingsTable::SetMain(std::move(table));

    // Gives the language a value even if the table has no Language setting; ApplyPlatformSettings
    // may then replace it, though not when --lang was given.
    SystemLanguage::Set(_options.lang.empty() ? SystemLanguage::FromEnvironment() : _options.lang);
    ApplyPlatformSettings();
    Log::Trace("Language " + SystemLanguage::Get() + ", frame rate " +
               std::to_string(Application::targetFrameRate) + ", vsync " +
               std::to_string(Application::vSyncCount) + ", size " +
               std::to_string(Application::windowWidth) + "x" + std::to_string(Application::windowHeight));

    _world = std::make_unique<World>();
    _world->renderEnabled = !_options.headless;
    _scenes = std::make_unique<SceneManager>(*_world);
    // From here every data fault ends the run with status 1 (modules read data of their own too).
    _onLoadError = LoadErrors::reported().Subscribe([](const LoadError&) { Application::Quit(1); });
    _modules = ModuleRegistry::CreateAll(ModuleContext{*_world, _options.headless});
    if (!_options.headless && !Application::hasWindow)
        Log::Warning("No window backend is built in; running without a window");
    // A data fault while the modules were created shows only as a quit request, raised by the
    // subscription above.
    if (Application::quitRequested()) return false;

    if (!AssetDatabase::LoadAll()) return false;
    // Subscribed before the first scene loads, so that scene is reported as well.
    _onSceneActive = _world->activeSceneChanged.Subscribe(
        [](Scene& scene) {
            CrashGuard::SetScene(scene.name());
            Log::Trace("Active scene: " + scene.name());
        });

    if (!_options.inputScript.empty()) {
        std::string error;
        auto script = InputScript::Load(_options.inputScript, error);
        if (!script) {
            Log::Error("Input script: " + error);
            return false;
        }
        InputScript::Play(std::move(*script));
    }

    std::string scene = _options.scene;
    // A scene started on its own finds what the earlier scenes would have left it.
    if (!scene.empty() && !BootList::Create()) return false;
    if (scene.empty()) scene = kDefaultScene;
    // A quit asked for during the load also counts as a failed set-up: Run then returns 1 without
    // running a frame.
    return _scenes->Load(scene) && !Application::quitRequested();
}

void App::Loop() {
    using Clock = std::chrono::steady_clock;
    // Also true for a windowed run that got no window. It only decides the pacing; the fixed frame
    // time depends on the option alone.
    const bool headless = _options.headless || !Application::hasWindow;
    auto last = Clock::now();
    int64_t frames = 0;
    double elapsed = 0.0;
    // Carries the fraction of a step between shown frames. At speed 1.5 the first frame has credit
    // 1.5, runs 1 step and keeps 0.5; the next has 2.0 and runs 2.
    double speedCredit = 0.0;
    std::unique_ptr<FrameStats> stats;
    if (_options.frameStats) {
        stats = std::make_unique<FrameStats>();
        _world->measurePhases = true;
    }
    TakeScreenshots(elapsed, false);
    while (!Application::quitRequested()) {
        if (g_signal) {
            Log::Info("Stopped by signal " + std::to_string(static_cast<int>(g_signal)));
            // Follows the shell convention: SIGINT (2) gives 130, SIGTERM (15) gives 143. Being
            // non-zero, it also skips the end screenshots.
            Application::Quit(128 + g_signal);
            break;
        }
        // Counts world steps, not shown frames, and is tested between shown frames.
        if (_options.frames && frames >= *_options.frames) break;
        if (_options.seconds && elapsed + 1e-9 >= *_options.seconds) break;
        float dt;
        if (_options.headless) {
            dt = kHeadlessFrameTime;
        } else {
            // Paced to the target rate; without a window nothing else would hold the loop back.
            const int rate = Application::EffectiveFrameRate();
            if (headless || Application::vSyncCount == 0) {
                const auto due = last + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(1.0 / rate));
                std::this_thread::sleep_until(due);
            }
            // Measured after the sleep, so oversleeping lengthens this frame's time instead of
            // being lost.
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        // --speed in the window: several world steps of the frame time per shown frame (only the last
        // drawn), or one shortened step below 1.
        int steps = 1;
        float stepDt = dt;
        if (!_options.headless && _options.speed != 1.0) {
            if (_options.speed < 1.0) {
                stepDt = dt * static_cast<float>(_options.speed);
            } else {
                speedCredit += _options.speed;
                steps = static_cast<int>(speedCredit);
                speedCredit -= steps;
            }
        }
        for (int i = 0; i < steps; ++i) {
            // The last step turns rendering back on, so a following frame of one step, which
            // leaves the flag alone, is drawn.
            if (steps > 1) _world->renderEnabled = i == steps - 1;
            const auto before = Clock::now();
            _world->Step(stepDt);
            // Times the step alone, without the pacing sleep. Each step is an entry of its own,
            // also when several make up one shown frame.
            if (stats) stats->Add(std::chrono::duration<double>(Clock::now() - before).count(), _world->lastPhases);
            ++frames;
            elapsed += Time::unscaledDeltaTime;
        }
        TakeScreenshots(elapsed, false);
        // A headless run asked only for timed screenshots ends once the last one is taken.
        if (_options.headless && !_options.frames && !_options.seconds && !_options.screenshotAt.empty() &&
            _screenshots.empty())
            break;
    }
    // Runs while the world still exists. After a failure neither the end shots nor the warnings
    // for unreached moments are wanted.
    if (Application::exitCode() == 0) TakeScreenshots(elapsed, true);
    if (stats) std::fprintf(stderr, "%s\n", stats->Report().c_str());
}

// The order matters. Listeners go first, so settings changed during teardown no longer reach the
// platform. The scene manager goes before the world it refers to, and the modules after it, so
// they still exist while objects are destroyed; a module's destructor must not use the world.
// Saving comes last to catch late changes.
void App::ShutDown() {
    _settingListeners.clear();
    _onSceneActive.Reset();
    // Null on a second call or when SetUp failed early, possibly before a settings store existed
    // to be saved.
    if (!_world) return;
    // Destroying the objects runs their OnDestroy; settings changed there are kept too.
    _scenes.reset();
    _world.reset();
    _modules.clear();
    if (SettingsStore::Main().dirty()) SettingsStore::Main().Save();
}

int App::Run() {
    CommandLine::SetActive(_options);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!SetUp()) {
        ShutDown();
        CrashGuard::Uninstall();
        return 1;
    }
    Loop();
    // Read before ShutDown, so a quit requested while objects are destroyed cannot change the
    // status.
    int status = Application::exitCode();
    if (status == 0 && _screenshotFailed) status = 1;
    ShutDown();
    // Removed last, so the teardown is still covered.
    CrashGuard::Uninstall();
    return status;
}

}  // namespace engine
