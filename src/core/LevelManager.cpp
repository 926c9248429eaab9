/*
 * Takes the game from scene to scene. Both LoadScene overloads pass through Begin, which refuses
 * or starts the load, and then hand over to a coroutine that waits for the operation, hides the
 * load screen, switches the tavern interface, frees the manager for the next load and resets
 * RunEnd. _loading is set by Begin and cleared by the coroutine, so one load runs at a time.
 * OpenVictoryPanel is separate and goes by the claim that the end of a load resets. The player,
 * interface, run history and adverts are reached through links that may be absent.
 */
#include "core/LevelManager.h"

#include "core/SaveManager.h"
#include "core/FlowInterfaceLink.h"
#include "core/InterstitialLink.h"
#include "core/PlayerPresenceLink.h"
#include "core/RunEnd.h"
#include "core/RunLink.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(LevelManager);

engine::Ref<LevelManager> LevelManager::Instance;

const char* LevelManager::SceneName(Scenes scene) {
    for (const auto& [value, name] : engine::EnumNames<Scenes>::values) {
        if (value == scene) return name.data();
    }
    return "";
}

std::optional<LevelManager::Scenes> LevelManager::SceneValue(std::string_view name) {
    for (const auto& [value, text] : engine::EnumNames<Scenes>::values) {
        if (text == name) return value;
    }
    return std::nullopt;
}

void LevelManager::Awake() {
    // Done before the instance test, so a later copy hides its screen as well.
    ShowLoadScreen(false);
    if (Instance) return;  // the menu loaded again: the first manager keeps the flow
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void LevelManager::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

void LevelManager::Fields(engine::FieldVisitor& v) {
    v("LoadScreen", LoadScreen);
    v("LoadsToAds", LoadsToAds);
}

void LevelManager::ShowLoadScreen(bool show) {
    if (LoadScreen) LoadScreen->SetActive(show);
}

bool LevelManager::IsDungeonLevel(std::string_view scene) {
    return scene == "DB1" || scene == "DB2" || scene == "DB3";
}

bool LevelManager::InTavern() {
    const std::string& active = engine::SceneManager::GetActiveSceneName();
    return active == "StartTavern" || active == "Tavern";
}

engine::GameObject* LevelManager::OpenVictoryPanel(const engine::Template* victoryPanel, const std::string& cause) {
    // Tested before the claim, so a missing template does not use up the run's single ending.
    if (!victoryPanel) {
        engine::Log::Warning("No victory panel template to open");
        return nullptr;
    }
    // A run ends once: a second way out (the win trigger, the portal, a stone) or a dying adventurer
    // opens nothing.
    if (!RunEnd::Claim(RunEnd::Kind::Victory, cause)) {
        engine::Log::Info("The run is already ending: no victory panel");
        return nullptr;
    }
    if (FlowInterfaceLink* ui = FlowInterfaceLink::Current()) ui->HideAll();
    return engine::Instantiate(victoryPanel);
}

bool LevelManager::Begin(const std::string& name, bool isTavern, bool isTutorial) {
    // The three refusals come before any side effect: no screen, count or save has changed when
    // they return.
    if (_loading) {
        engine::Log::Warning("Load of '" + name + "' refused: '" +
                             (asyncOperation ? asyncOperation->sceneName() : std::string()) +
                             "' is still loading");
        return false;
    }
    if (!engine::SceneManager::Exists(name)) {
        engine::Log::Warning("Load refused: no scene named '" + name + "'");
        return false;
    }
    if (Instance.Get() != this) {
        engine::Log::Warning("Load of '" + name + "' refused: this level manager is a second copy");
        return false;
    }
    ShowLoadScreen(true);
    const std::string from = engine::SceneManager::GetActiveSceneName();
    // Tavern loads are counted for the advert and skip the autosave; TutorialTavern is neither
    // counted nor saved.
    if (isTavern) {
        ++_levelLoaded;
    } else if (!isTutorial) {
        SaveManager::AccountAutoSave();  // before anything is loaded
    }
    // The history is written after the records' saves.
    if (IsDungeonLevel(name))
        if (RunLink* runs = RunLink::Current()) runs->DungeonLevelLoading(name, from);
    asyncOperation = engine::SceneManager::LoadSceneAsync(name);
    if (!asyncOperation) {
        ShowLoadScreen(false);
        engine::Log::Warning("Load of '" + name + "' could not start");
        return false;
    }
    // Set only once an operation exists, so a load that could not start does not block the next
    // one.
    _loading = true;
    return true;
}

void LevelManager::ShowPlayerAndFace() {
    if (PlayerPresenceLink* player = PlayerPresenceLink::Current()) player->ShowPlayer();
    if (FlowInterfaceLink* ui = FlowInterfaceLink::Current()) ui->ShowFaceElements();
}

void LevelManager::SwitchTavernUI(bool tavern) {
    // Without an interface manager nothing is switched (the load by value, too).
    FlowInterfaceLink* ui = FlowInterfaceLink::Current();
    if (!ui) return;
    if (tavern) {
        ui->ShowTavernUI();
    } else {
        ui->HideTavernUI();
    }
}

bool LevelManager::LoadScene(Scenes scene, engine::Vec3 position) {
    const bool tavern = scene == Scenes::Tavern || scene == Scenes::StartTavern;
    if (!Begin(SceneName(scene), tavern, scene == Scenes::TutorialTavern)) return false;
    StartCoroutine(ProgressByValue(scene));
    _playerPos = position;
    ShowPlayerAndFace();
    return true;
}

bool LevelManager::LoadScene(const std::string& scene, engine::Vec3 position) {
    const bool tavern = scene == "Tavern" || scene == "StartTavern";
    if (!Begin(scene, tavern, scene == "TutorialTavern")) return false;
    StartCoroutine(ProgressByName(scene));
    _playerPos = position;
    ShowPlayerAndFace();
    return true;
}

// Does not move the player or ask for an advert: _playerPos and _levelLoaded are acted on by
// ProgressByName.
engine::Coroutine LevelManager::ProgressByValue(Scenes scene) {
    std::shared_ptr<engine::AsyncOperation> op = asyncOperation;
    while (!op->isDone()) co_await engine::NextFrame();
    ShowLoadScreen(false);
    // StartTavern counts as a tavern in LoadScene, yet it gets the tavern interface hidden here.
    SwitchTavernUI(scene == Scenes::Tavern);
    _loading = false;
    RunEnd::Reset();  // the ended run's scene is gone
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Coroutine LevelManager::ProgressByName(std::string scene) {
    // This copy keeps the operation alive across the frames of the wait.
    std::shared_ptr<engine::AsyncOperation> op = asyncOperation;
    while (!op->isDone()) co_await engine::NextFrame();
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        player->transform().SetPosition(_playerPos);
    ShowLoadScreen(false);
    SwitchTavernUI(scene == "Tavern");
    _loading = false;
    RunEnd::Reset();  // the ended run's scene is gone
    // With LoadsToAds at 3 the third counted load reaches it. Loads by value raise the count too,
    // so a later load by name can be the one that asks. The count restarts even when no link is
    // there.
    if (_levelLoaded >= LoadsToAds) {
        _levelLoaded = 0;
        if (InterstitialLink* ads = InterstitialLink::Current()) ads->ShowInterstitial();
    }
}
