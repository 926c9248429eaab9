#include "engine/testing/HeadlessWorld.h"

#include <cmath>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/ModuleRegistry.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/TestPaths.h"

namespace engine {
namespace fs = std::filesystem;

struct HeadlessWorld::Saved {
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SettingsStore> settings;
    fs::path data, assets, persistent;
    bool headless;
    LogLevel level;
};

HeadlessWorld::HeadlessWorld() : HeadlessWorld(Options{}) {}

HeadlessWorld::HeadlessWorld(Options options) : _options(std::move(options)), _log(_options.echoLog) {
    _saved = std::make_unique<Saved>();
    _saved->data = Resources::DataRoot();
    _saved->assets = Resources::AssetsRoot();
    _saved->persistent = PersistentData::Path();
    _saved->headless = Application::isHeadless();
    _saved->level = Log::GetLevel();

    const fs::path root = TestPaths::SourceRoot();
    Resources::SetContent(_options.dataRoot.empty() ? root / "data" : _options.dataRoot,
                          _options.assetsRoot.empty() ? root / "assets" : _options.assetsRoot);
    TemplateLibrary::Clear();  // templates read from other folders must not leak in

    _folder = TestPaths::MakeTempDir("eh-headless");
    PersistentData::SetPath(_folder);
    auto settings = std::make_unique<SettingsStore>(PersistentData::SettingsFile());
    settings->Load();
    _saved->settings = SettingsStore::SetMain(std::move(settings));

    auto scripted = std::make_unique<ScriptedRandom>();
    _random = scripted.get();
    _saved->random = Random::SetSource(std::move(scripted));

    Application::SetHeadless(true);
    Application::ResetQuit();
    _onError = LoadErrors::reported().Subscribe([this](const LoadError& e) {
        ++_errorCount;
        _lastError = e;
    });

    _world = std::make_unique<World>();
    _scenes = std::make_unique<SceneManager>(*_world);
    if (_options.modules) _systems = ModuleRegistry::CreateAll(ModuleContext{*_world, true});

    if (_options.loadAssets) {
        // Loading the catalogue once per process keeps test runs fast; the folder decides.
        static fs::path loadedFrom;
        if (!AssetDatabase::IsLoaded() || loadedFrom != Resources::DataRoot()) {
            if (AssetDatabase::LoadAll()) loadedFrom = Resources::DataRoot();
        }
    }
}

HeadlessWorld::~HeadlessWorld() {
    _scenes.reset();
    _world.reset();
    _systems.clear();
    _onError.Reset();
    Random::SetSource(std::move(_saved->random));
    SettingsStore::SetMain(std::move(_saved->settings));
    Resources::SetContent(_saved->data, _saved->assets);
    TemplateLibrary::Clear();
    PersistentData::SetPath(_saved->persistent);
    Application::SetHeadless(_saved->headless);
    Application::ResetQuit();
    Log::SetLevel(_saved->level);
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

bool HeadlessWorld::LoadScene(std::string_view name) {
    const int before = _errorCount;
    return _scenes->Load(name) && _errorCount == before;
}

WorldSystem& HeadlessWorld::AddSystem(std::unique_ptr<WorldSystem> system) {
    WorldSystem& s = *system;
    _world->AddSystem(system.get());
    _systems.push_back(std::move(system));
    return s;
}

}  // namespace engine
