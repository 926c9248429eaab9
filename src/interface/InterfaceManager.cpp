/*
 * Runs the display as one long-lived object: it switches groups of controls, opens and closes the
 * player and quick panels, and turns desktop actions into panel and button calls. Awake claims
 * Instance, registers the links and event names, and then lets SetUp wire the references. After
 * that, Update either tends an open panel or, with none open, tries the opening actions in a fixed
 * order. Both panels share the game clock, and _clockHeld tells Update whether to keep it at
 * panelTimeScale.
 */
#include "interface/InterfaceManager.h"
#include "interface/NavigatorButton.h"

#include "core/NavigationFocus.h"
#include "engine/anim/AnimationEvents.h"
#include "core/PauseMenu.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Joystick.h"
#include "interface/InteractionUI.h"
#include "interface/InterfaceFault.h"
#include "interface/PanelSetUp.h"
#include "interface/PlayerButtonCallBack.h"
#include "interface/PlayerPanelManager.h"
#include "interface/VitalBar.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(InterfaceManager);

engine::Ref<InterfaceManager> InterfaceManager::Instance;

void InterfaceManager::Fields(engine::FieldVisitor& v) {
    v("playerPanelManager", playerPanelManager);
    v("faceElements", faceElements);
    v("quickPanel", quickPanel);
    v("panelTimeScale", panelTimeScale);
    v("fixedJoystick", fixedJoystick);
    v("joystickAttack", joystickAttack);
    v("playerButton", playerButton);
    v("Bars", Bars);
    v("TavernUI", TavernUI);
    v("QuickSlots", QuickSlots);
    v("mapView", mapView);
}

void InterfaceManager::Awake() {
    // A later display leaves before _instance is set and before anything is registered. Its Update
    // and OnDestroy then return at once, and the first display's registrations stay untouched.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    _instance = true;
    if (engine::World* world = engine::World::Current()) world->DontDestroyOnLoad(gameObject());
    _links.Register();
    _tavernLinks.Register();
    engine::AnimationEvents::Register(*this, "ShowQuickPanel", [this] { ShowQuickPanel(); });
    engine::AnimationEvents::Register(*this, "HideQuickPanel", [this] { HideQuickPanel(); });
    engine::AnimationEvents::Register(*this, "ShowPlayerPanel", [this] { ShowPlayerPanel(); });
    SetUp();
}

void InterfaceManager::OnDestroy() {
    if (!_instance) return;
    _links.Unregister();
    _tavernLinks.Unregister();
    if (Instance.Get() == this) Instance = nullptr;
}

void InterfaceManager::SetUp() {
    std::vector<std::string> notFound;
    if (!playerPanelManager) playerPanelManager = gameObject().GetComponentInChildren<PlayerPanelManager>(true);
    if (playerPanelManager) {
        Listen(playerPanelManager->ClosePanel, [this] { HidePlayerPanel(); });
    } else {
        notFound.emplace_back("the player panel (PlayerPanelManager)");
    }
    // The panel opens from the button's state change, so the ChangeState call in Update takes the
    // same route as a press on the button.
    if (playerButton) Listen(playerButton->onStateChanged, [this] { ShowPlayerPanel(); });
    // Shown once, out of sight, so that what it holds is set up before the first real opening.
    if (quickPanel) PanelSetUp::ShowBriefly(*this, {quickPanel});
    if (!fixedJoystick) fixedJoystick = gameObject().GetComponentInChildren<engine::ui::Joystick>(true);
    if (!fixedJoystick) notFound.emplace_back("the movement joystick (Joystick)");
    InterfaceFault::NotFound(*this, notFound);
    // The display starts in its tavern arrangement, without bars and quick slots, until
    // HideTavernUI is called.
    ShowTavernUI();
}

void InterfaceManager::SetShown(const engine::Ref<engine::GameObject>& group, bool shown) {
    if (group) group->SetActive(shown);
}

void InterfaceManager::ShowTavernUI() {
    SetShown(QuickSlots, false);
    SetShown(Bars, false);
    SetShown(TavernUI, true);
}

void InterfaceManager::HideTavernUI() {
    if (fixedJoystick) fixedJoystick->ResetInput();
    SetShown(QuickSlots, true);
    SetShown(Bars, true);
    SetShown(TavernUI, false);
}

void InterfaceManager::ShowPlayerPanel() {
    // Only the flag is set here; the next Update that finds the panel open and the game not paused
    // applies panelTimeScale. ShowQuickPanel sets the scale at once.
    _clockHeld = true;
    HideFaceElements();
    if (playerPanelManager) playerPanelManager->OpenSelf();
    LogState("player panel open");
}

void InterfaceManager::HidePlayerPanel() {
    // Read before closing, so that hiding a panel that was not open writes no trace line.
    const bool wasOpen = PlayerPanelShown();
    if (playerPanelManager) playerPanelManager->CloseSelf();
    // The hold passes to the quick panel if that one is still open.
    _clockHeld = QuickPanelShown();
    ShowFaceElements();
    if (wasOpen) LogState("player panel closed");
}

void InterfaceManager::ShowQuickPanel() {
    _clockHeld = true;
    engine::Time::timeScale = panelTimeScale;
    HideFaceElements();
    SetShown(quickPanel, true);
    LogState("quick panel open");
}

void InterfaceManager::HideQuickPanel() {
    const bool wasOpen = QuickPanelShown();
    SetShown(quickPanel, false);
    _clockHeld = PlayerPanelShown();
    ShowFaceElements();
    // If the player panel is still open, _clockHeld is true and the next unpaused Update puts
    // panelTimeScale back.
    engine::Time::timeScale = 1.0f;
    if (wasOpen) LogState("quick panel closed");
}

void InterfaceManager::ShowFaceElements() {
    SetShown(faceElements, true);
}

void InterfaceManager::HideFaceElements() {
    SetShown(faceElements, false);
}

void InterfaceManager::ShowSkillSlots() {
    SetShown(QuickSlots, true);
}

void InterfaceManager::HideSkillSlots() {
    SetShown(QuickSlots, false);
}

void InterfaceManager::ShowAll() {
    ShowPlayerPanel();
    ShowQuickPanel();
    // This comes last because opening either panel hides the face elements.
    ShowFaceElements();
}

void InterfaceManager::HideAll() {
    HidePlayerPanel();
    HideQuickPanel();
    // This comes last because closing either panel shows the face elements again.
    HideFaceElements();
}

void InterfaceManager::LogState(const std::string& what) const {
    if (!engine::Log::Enabled(engine::LogLevel::Trace)) return;
    std::string line = "Interface: " + what;
    if (playerPanelManager) {
        for (const auto& [value, name] : engine::EnumNames<WindowType>::values)
            if (value == playerPanelManager->currentWindowType()) line += "; window " + std::string(name);
    }
    // std::to_string writes six decimals, so a scale of 0.5 becomes "0.500000" and its first four
    // characters give "0.50".
    line += "; time scale " + std::to_string(engine::Time::timeScale).substr(0, 4) + "; bars";
    if (Bars) {
        for (const VitalBar* bar : Bars->GetComponentsInChildren<VitalBar>(true))
            if (bar->Value) line += " " + std::string(bar->TypeName()) + " " + bar->Value->text;
    }
    engine::Log::Trace(line);
}

void InterfaceManager::OpenMapView() {
    if (mapView) mapView->SetActive(true);
    // HideAll goes through HideQuickPanel, which sets the time scale to 1, so opening the map does
    // not itself stop the clock. The face elements stay hidden until something shows them again,
    // as MapController does when the map is turned off.
    HideAll();
}

bool InterfaceManager::PlayerPanelShown() const {
    return playerPanelManager && playerPanelManager->IsOpen();
}

bool InterfaceManager::QuickPanelShown() const {
    // A quick panel that is switched on below an inactive parent does not count as shown.
    return quickPanel && quickPanel->activeInHierarchy();
}

int InterfaceManager::OwnFocusPanelsShown() const {
    int shown = 0;
    for (NavigationFocus* focus : gameObject().GetComponentsInChildren<NavigationFocus>(false))
        if (focus->isActiveAndEnabled()) ++shown;
    return shown;
}

bool InterfaceManager::Paused() const {
    engine::World* world = engine::World::Current();
    const PauseMenu* pause = world ? world->FindObjectOfType<PauseMenu>() : nullptr;
    return pause && pause->paused();
}

bool InterfaceManager::ActionsAllowed() const {
    if (Paused()) return false;
    if (engine::World* world = engine::World::Current()) {
        // The dying adventurer is untagged: the one seen before is remembered.
        if (!_player) {
            // The loop has no early exit, so with several tagged objects the last one that has a
            // PlayerStat is kept.
            for (engine::GameObject* go : world->FindGameObjectsWithTag("Player"))
                if (PlayerStat* stat = go->GetComponent<PlayerStat>()) _player = stat;
        }
        if (_player && _player->IsDeathStarted()) return false;
    }
    // A focus panel that is not ours (pause, settings, a run's end) holds the keys.
    return NavigationFocus::Shown() <= OwnFocusPanelsShown();
}

void InterfaceManager::PressShownButton(const char* action, bool talk) {
    // ActionsAllowed searches the world, so the cheap key test comes first.
    if (!engine::InputActions::WasPressed(action) || !ActionsAllowed()) return;
    InteractionUI* ui = gameObject().GetComponentInChildren<InteractionUI>(false);
    if (!ui) return;
    if (talk) {
        ui->PressTalk();
    } else {
        ui->PressInteract();
    }
}

void InterfaceManager::Update() {
    if (!_instance) return;
    if (!_player) {
        // Looked up from Update and not only on a key press, so that the adventurer is normally
        // known before death removes the tag.
        if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) _player = hero->GetComponent<PlayerStat>();
    }
    const bool panel = PlayerPanelShown(), quick = QuickPanelShown();
    if (panel || quick) {
        // A pause opened over the panel and resumed set the clock going: the panel keeps its own.
        if (_clockHeld && !Paused()) engine::Time::timeScale = panelTimeScale;
        // Escape is also the pause key: the pause menu takes it, a gamepad's Cancel closes the panel.
        const bool cancel = engine::InputActions::WasPressed("Cancel") && !engine::InputActions::WasPressed("Pause");
        // The action that opens a panel also closes it. With both panels open, the player panel is
        // served first and "QuickPanel" is not read.
        const bool close = cancel ||
                           engine::InputActions::WasPressed(panel ? "OpenPanel" : "QuickPanel");
        if (close && ActionsAllowed()) {
            if (panel) {
                // The panel is asked to change its window here instead of being closed directly
                // with HidePlayerPanel.
                if (playerPanelManager) playerPanelManager->ChangeWindow(WindowType::ReturnOption, nullptr);
            } else {
                HideQuickPanel();
            }
        }
        // No opening action is read in a frame that began with a panel open, so the press that
        // closes a panel cannot open it again at once.
        return;
    }
    // The key works only while the on-screen button is active, so hiding that button also disables
    // the shortcut.
    if (engine::InputActions::WasPressed("OpenPanel") && ActionsAllowed() && playerButton &&
        playerButton->gameObject().activeInHierarchy()) {
        playerButton->ChangeState();
        return;
    }
    if (engine::InputActions::WasPressed("QuickPanel") && ActionsAllowed() && faceElements &&
        faceElements->activeInHierarchy()) {
        ShowQuickPanel();
        return;
    }
    if (engine::InputActions::WasPressed("OpenMap") && ActionsAllowed() && mapView && faceElements &&
        faceElements->activeInHierarchy()) {
        OpenMapView();
        return;
    }
    // If both actions are pressed in one frame, Interact goes first. Its call clears the
    // detector's data and hides both buttons, so Talk then normally finds its button hidden.
    PressShownButton("Interact", false);
    PressShownButton("Talk", true);
}
