/*
 * Runs the player panel as one current window and one lit button, and sets the game clock's scale
 * on opening and closing. Button presses arrive through onWindowChanged in ChangeWindow, which
 * resolves the type to a window, swaps it in and moves the highlight. The return option only
 * raises ClosePanel and leaves the closing to its listeners. Windows in runningWindows are faded
 * rather than switched off, so showing and hiding should go through SetWindowShown. Awake has to
 * come before OpenSelf, since it collects the buttons.
 */
#include "interface/PlayerPanelManager.h"

#include "abilities/AbilityManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "interface/InterfaceFault.h"
#include "interface/InterfaceManager.h"
#include "interface/NavigatorButton.h"
#include "interface/PanelSetUp.h"
#include "items/CharacterManager.h"
#include "items/Tooltip.h"

REGISTER_COMPONENT(PlayerPanelManager);

void PlayerPanelManager::Fields(engine::FieldVisitor& v) {
    v("navigator", navigator);
    v("inventoryPanel", inventoryPanel);
    v("statsPanel", statsPanel);
    v("skillsPanel", skillsPanel);
    v("questPanel", questPanel);
    v("interfaceManager", interfaceManager);
    v("stats", stats);
    v("skills", skills);
    v("firstWindow", firstWindow);
    v("runningWindows", runningWindows);
}

void PlayerPanelManager::Awake() {
    if (!interfaceManager) interfaceManager = gameObject().GetComponentInParent<InterfaceManager>(true);
    if (navigator) {
        // Inactive buttons are included, so a navigator that starts switched off is still wired
        // up.
        for (NavigatorButton* b : navigator->GetComponentsInChildren<NavigatorButton>(true)) {
            _navigatorButtons.emplace_back(b);
            Listen(b->onWindowChanged, [this](WindowType type, NavigatorButton* button) { ChangeWindow(type, button); });
        }
    }
    if (interfaceManager) Listen(interfaceManager->HighlightPanelButton, [this](WindowType t) { HighlightPanel(t); });
    // The registered name does not lead to CloseSelf() directly: going through ReturnOption also
    // clears the highlight and tells the ClosePanel listeners.
    engine::AnimationEvents::Register(*this, "CloseSelf", [this] { ChangeWindow(WindowType::ReturnOption, nullptr); });
    PanelSetUp::ShowBriefly(*this, {inventoryPanel, statsPanel, skillsPanel, questPanel, navigator},
                            [this](engine::GameObject& group) {
                                if (&group == navigator.Get()) {
                                    group.SetActive(false);
                                } else if (&group != _currentWindow.Get()) {
                                    SetWindowShown(group, false);
                                }
                            });
}

bool PlayerPanelManager::IsRunning(const engine::GameObject& window) const {
    for (const auto& w : runningWindows)
        if (w.Get() == &window) return true;
    return false;
}

// Switches an ordinary window on or off. A running window stays active in both cases, and its
// CanvasGroup decides whether it is seen.
void PlayerPanelManager::SetWindowShown(engine::GameObject& window, bool shown) {
    if (!IsRunning(window)) {
        window.SetActive(shown);
        return;
    }
    window.SetActive(true);
    engine::ui::CanvasGroup* fade = window.GetComponent<engine::ui::CanvasGroup>();
    if (!fade) fade = window.AddComponent<engine::ui::CanvasGroup>();
    fade->alpha = shown ? 1.0f : 0.0f;
    // A faded window is still active, so without these two flags it could take clicks meant for
    // what lies behind it.
    fade->interactable = shown;
    fade->blocksRaycasts = shown;
}

bool PlayerPanelManager::WindowShown(const engine::GameObject* window) const {
    if (!window || !window->activeSelf()) return false;
    if (!IsRunning(*window)) return true;
    const engine::ui::CanvasGroup* fade = window->GetComponent<engine::ui::CanvasGroup>();
    // A running window without a CanvasGroup has never been faded, so it counts as shown.
    return !fade || fade->alpha > 0.0f;
}

engine::GameObject* PlayerPanelManager::WindowOf(WindowType type) const {
    switch (type) {
        case WindowType::Inventory:
            return inventoryPanel.Get();
        case WindowType::Stats:
            return statsPanel.Get();
        case WindowType::SkillTree:
            return skillsPanel.Get();
        case WindowType::QuestBook:
            return questPanel.Get();
        // None, ReturnOption and other types without a window give null, which makes ChangeWindow
        // leave the current window and highlight as they are.
        default:
            return nullptr;
    }
}

NavigatorButton* PlayerPanelManager::ButtonOf(WindowType type) const {
    for (const auto& b : _navigatorButtons)
        if (b && b->windowType == type) return b.Get();
    return nullptr;
}

void PlayerPanelManager::OpenSelf() {
    engine::Time::timeScale = interfaceManager ? interfaceManager->panelTimeScale : 0.0f;
    // IsOpen reads the navigator's active state, so this must precede ChangeWindow for the first
    // window to be logged as an open panel's.
    if (navigator) navigator->SetActive(true);
    for (const auto& b : {stats, skills})
        if (b) b->CheckAnimator();
    // A window chosen before the panel opened is kept. The first window is used only when none is
    // current.
    if (!_currentWindow && firstWindow != WindowType::None) ChangeWindow(firstWindow, ButtonOf(firstWindow));
    // Keys and gamepads start on the lit button.
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events && _currentNavigatorButton) events->SetSelectedGameObject(&_currentNavigatorButton->gameObject());
}

// Hides the current window and the navigator, removes open tooltips and sets the time scale to 1.
// The lit button is not cleared here; the next Select moves the highlight.
void PlayerPanelManager::CloseSelf() {
    // Needs _currentType, so it has to run before the type is reset below.
    if (_currentType == WindowType::SkillTree && abilityManager) abilityManager->Close();
    if (_currentWindow) SetWindowShown(*_currentWindow, false);
    _currentWindow = nullptr;
    _currentType = WindowType::None;
    if (navigator) navigator->SetActive(false);
    if (CharacterManager* characters = CharacterManager::Instance.Get()) {
        for (Tooltip* tooltip : characters->OpenedTooltips()) characters->RemoveTooltip(tooltip);
    }
    engine::Time::timeScale = 1.0f;
}

void PlayerPanelManager::ChangeWindow(WindowType type, NavigatorButton* button) {
    if (type == WindowType::ReturnOption) {
        if (_currentNavigatorButton) _currentNavigatorButton->Highlight(false);
        _currentNavigatorButton = nullptr;
        ClosePanel();
        return;
    }
    engine::GameObject* window = WindowOf(type);
    if (!window) return;
    // The window is shown before the skill tree inside it is opened, so Open and UpdatePoints run
    // with their parent window switched on.
    SwitchTo(type, window, button);
    if (type == WindowType::SkillTree) {
        // The tree's own window opens inside ours and shows the points afresh.
        if (!abilityManager) abilityManager = window->GetComponentInChildren<AbilityManager>(true);
        if (abilityManager) {
            abilityManager->Open();
            abilityManager->UpdatePoints();
        }
    }
    Select(button);
    if (interfaceManager && IsOpen()) interfaceManager->LogState("window changed");
}

void PlayerPanelManager::SwitchTo(WindowType type, engine::GameObject* window, NavigatorButton*) {
    // Asking for the window that already shows skips the hiding, so it is neither switched off and
    // on nor its skill tree closed.
    if (_currentWindow && _currentWindow.Get() != window) {
        if (_currentType == WindowType::SkillTree && abilityManager) abilityManager->Close();
        SetWindowShown(*_currentWindow, false);
    }
    SetWindowShown(*window, true);
    _currentWindow = window;
    _currentType = type;
}

// Moves the highlight to the given button; null just puts out the old one, for a window opened
// without a button.
void PlayerPanelManager::Select(NavigatorButton* button) {
    if (_currentNavigatorButton && _currentNavigatorButton.Get() != button) _currentNavigatorButton->Highlight(false);
    _currentNavigatorButton = button;
    if (button) button->Highlight(true);
}

void PlayerPanelManager::HighlightPanel(WindowType type) {
    if (type == WindowType::SkillTree && skills) skills->SetOutline(true);
    if (type == WindowType::Stats && stats) stats->SetOutline(true);
}

void PlayerPanelManager::Start() {
    std::vector<std::string> missing;
    if (!navigator) missing.emplace_back("navigator");
    if (!inventoryPanel) missing.emplace_back("inventoryPanel");
    InterfaceFault::Missing(*this, "PlayerPanelManager", missing);
}
