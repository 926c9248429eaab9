/*
 * Swaps the engine's process-wide state for test doubles and defaults, runs a world on top of it
 * and puts the former state back on destruction. The constructor notes or takes over each former
 * value, installs its own, and only then makes the world, scene manager and modules; the
 * destructor takes those down first and restores afterwards. Data assets and templates are the
 * exception: they may outlive one world and serve the next, and a static folder path records which
 * content they came from. An empty path means that nothing may be reused.
 */
#include "engine/testing/HeadlessWorld.h"

#include <cmath>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Application.h"
#include "engine/platform/ModuleRegistry.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTable.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/BootList.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/TestPaths.h"

namespace engine {
namespace fs = std::filesystem;

// The owning pointers hold the objects that were installed before this world, handed over by the
// setters that replaced them; the rest are plain copies of values.
struct HeadlessWorld::Saved {
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SettingsTable> table;
    std::unique_ptr<UrlOpener> urls;
    ScreenCapture::Capture capture;
    fs::path data, assets, persistent;
    std::string language;
    int frameRate, vSync, width, height;
    bool headless;
    LogLevel level;
};

HeadlessWorld::HeadlessWorld() : HeadlessWorld(Options{}) {}

// Former values are read before anything is replaced. Language, frame rate and vSync are only
// noted here, so that a test may change them freely.
HeadlessWorld::HeadlessWorld(Options options) : _options(std::move(options)), _log(_options.echoLog) {
    _saved = std::make_unique<Saved>();
    _saved->data = Resources::DataRoot();
    _saved->assets = Resources::AssetsRoot();
    _saved->persistent = PersistentData::Path();
    _saved->headless = Application::isHeadless();
    _saved->level = Log::GetLevel();
    _saved->language = SystemLanguage::Get();
    _saved->frameRate = Application::targetFrameRate;
    _saved->vSync = Application::vSyncCount;
    _saved->width = Application::windowWidth;
    _saved->height = Application::windowHeight;

    const fs::path root = TestPaths::SourceRoot();
    Resources::SetContent(_options.dataRoot.empty() ? root / "data" : _options.dataRoot,
                          _options.assetsRoot.empty() ? root / "assets" : _options.assetsRoot);
    // Templates read from other folders must not leak in; those the kept assets point into stay.
    if (!_options.loadAssets || _options.freshAssets || !AssetsKeptFor(Resources::DataRoot()))
        ClearTemplates();

    _folder = TestPaths::MakeTempDir("eh-headless");
    PersistentData::SetPath(_folder);
    auto settings = std::make_unique<SettingsStore>(PersistentData::SettingsFile());
    settings->Load();
    _saved->settings = SettingsStore::SetMain(std::move(settings));
    // Subscribed before the settings table and the data assets are loaded, so faults reported by
    // those loads count as well.
    _onError = LoadErrors::reported().Subscribe([this](const LoadError& e) {
        ++_errorCount;
        _lastError = e;
    });
    auto table = std::make_unique<SettingsTable>();
    table->Load();
    _saved->table = SettingsTable::SetMain(std::move(table));

    auto urls = std::make_unique<RecordingUrlOpener>();
    // Ownership moves to UrlOpener on the next line; the raw pointer is good until the destructor
    // installs the former opener. _random is kept the same way.
    _urls = urls.get();
    _saved->urls = UrlOpener::Install(std::move(urls));
    // Tests draw through the offscreen renderer, as the game's own screenshots do.
    _saved->capture =
        ScreenCapture::SetCapture([](const fs::path& path, int width, int height, std::string* error) {
            return RenderScreenshot(path, width, height, error);
        });

    auto scripted = std::make_unique<ScriptedRandom>();
    _random = scripted.get();
    _saved->random = Random::SetSource(std::move(scripted));

    Application::SetHeadless(true);
    Application::ResetQuit();
    Application::windowWidth = Application::kDefaultWidth;
    Application::windowHeight = Application::kDefaultHeight;

    // Made after the random source, settings and headless flag are in place, so that world and
    // modules start under them.
    _world = std::make_unique<World>();
    _scenes = std::make_unique<SceneManager>(*_world);
    if (_options.modules) _systems = ModuleRegistry::CreateAll(ModuleContext{*_world, true});

    if (_options.loadAssets) {
        // Loading the catalogue once per process keeps test runs fast; the folder decides.
        if (_options.freshAssets || !AssetDatabase::IsLoaded() || LoadedFrom() != Resources::DataRoot())
            ReloadAssets();
    }
}

// The data folder of the last complete asset load made here, shared by all worlds of the process;
// empty after a failed load or a clear.
fs::path& HeadlessWorld::LoadedFrom() {
    static auto* folder = new fs::path();
    return *folder;
}

// Data assets point into the templates (an effect's look), so the two are kept or dropped together: a
// world never follows an asset into templates another world cleared.
void HeadlessWorld::ClearTemplates() {
    TemplateLibrary::Clear();
    if (AssetDatabase::IsLoaded()) AssetDatabase::Clear();
    LoadedFrom().clear();
}

bool HeadlessWorld::AssetsKeptFor(const fs::path& data) {
    return AssetDatabase::IsLoaded() && !LoadedFrom().empty() && LoadedFrom() == data;
}

// The folder is cleared first and set only on success, so a failed load is never taken for a
// reusable one.
bool HeadlessWorld::ReloadAssets() {
    LoadedFrom().clear();
    if (!AssetDatabase::LoadAll()) return false;
    LoadedFrom() = Resources::DataRoot();
    return true;
}

bool HeadlessWorld::Boot() {
    // A run reads every data asset before it makes the boot objects, which may name them (the catalogue).
    if ((!AssetDatabase::IsLoaded() || LoadedFrom() != Resources::DataRoot()) && !ReloadAssets()) return false;
    return BootList::Create();
}

bool HeadlessWorld::Screenshot(const fs::path& path, int width, int height, std::string* error) {
    return ScreenCapture::Take(path, width, height, error);
}

// The order matters. The world was given raw pointers to the systems, so it goes before they do,
// and the doubles stay installed until all of them are gone. The error handler captures this
// object and has to be dropped before it ends.
HeadlessWorld::~HeadlessWorld() {
    _scenes.reset();
    _world.reset();
    _systems.clear();
    _onError.Reset();
    Random::SetSource(std::move(_saved->random));
    SettingsTable::SetMain(std::move(_saved->table));
    SettingsStore::SetMain(std::move(_saved->settings));
    UrlOpener::Install(std::move(_saved->urls));
    ScreenCapture::SetCapture(std::move(_saved->capture));
    SystemLanguage::Set(_saved->language);
    Application::targetFrameRate = _saved->frameRate;
    Application::vSyncCount = _saved->vSync;
    Application::windowWidth = _saved->width;
    Application::windowHeight = _saved->height;
    Resources::SetContent(_saved->data, _saved->assets);
    // What was read from this world's data on first use is read again from the restored data.
    Layers::Reset();
    InputActions::Unload();
    // Empty when this world loaded no assets or its load failed; its templates must then not reach
    // the next world.
    if (LoadedFrom().empty()) ClearTemplates();  // kept assets keep their templates for the next world
    PersistentData::SetPath(_saved->persistent);
    Application::SetHeadless(_saved->headless);
    Application::ResetQuit();
    Log::SetLevel(_saved->level);
    // A folder that can't be removed is ignored through the error code, since throwing from a
    // destructor would end the process.
    std::error_code ec;
    fs::remove_all(_folder, ec);
}

void HeadlessWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) _world->Step(_options.frameTime);
}

void HeadlessWorld::StepSeconds(float seconds) {
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / _options.frameTime - 1e-4f)));
    Step(frames);
}

// Any load error reported during the call makes it false, even if the scene manager itself returns
// true.
bool HeadlessWorld::LoadScene(std::string_view name) {
    const int before = _errorCount;
    return _scenes->Load(name) && _errorCount == before;
}

WorldSystem& HeadlessWorld::AddSystem(std::unique_ptr<WorldSystem> system) {
    // Taken before the pointer is moved. The reference stays good as the list grows, because the
    // list holds pointers and the system itself doesn't move.
    WorldSystem& s = *system;
    _world->AddSystem(system.get());
    _systems.push_back(std::move(system));
    return s;
}

}  // namespace engine
