#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "interface/InterfaceManagerLinks.h"
#include "interface/TavernLinks.h"
#include "interface/WindowType.h"

class PlayerPanelManager;
class PlayerButtonCallBack;
class PlayerStat;
namespace engine::ui {
class Joystick;
}

/// The head-up display: the groups of controls shown and hidden together, the player panel and the quick
/// panel. The first one is Instance and survives scene loads; a later one removes its own object.
/// Desktop actions: "OpenPanel" presses the player button, "QuickPanel" opens the quick panel,
/// "Interact" and "Talk" press the shown interaction buttons; "Cancel" or "OpenPanel" close an open panel.
class InterfaceManager : public engine::Component {
  public:
    EH_COMPONENT(InterfaceManager)

    static engine::Ref<InterfaceManager> Instance;

    /// The panel (found below this object when not given).
    engine::Ref<PlayerPanelManager> playerPanelManager;
    engine::Ref<engine::GameObject> faceElements;
    engine::Ref<engine::GameObject> quickPanel;
    /// Game-time scale while the player panel or the quick panel is open.
    float panelTimeScale = 0.0f;
    /// The movement joystick (found below this object when not given).
    engine::Ref<engine::ui::Joystick> fixedJoystick;
    engine::Ref<engine::GameObject> joystickAttack;
    engine::Ref<PlayerButtonCallBack> playerButton;
    /// Something new waits in the panel.
    engine::Event<> HighlightNavButton;
    engine::Event<WindowType> HighlightPanelButton;
    engine::Ref<engine::GameObject> Bars;
    engine::Ref<engine::GameObject> TavernUI;
    engine::Ref<engine::GameObject> QuickSlots;
    /// The map view that map triggers and the "OpenMap" action open.
    engine::Ref<engine::GameObject> mapView;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    void ShowTavernUI();
    void HideTavernUI();
    void ShowPlayerPanel();
    void HidePlayerPanel();
    void ShowQuickPanel();
    void HideQuickPanel();
    void ShowFaceElements();
    void HideFaceElements();
    void ShowSkillSlots();
    void HideSkillSlots();
    void ShowAll();
    void HideAll();
    /// Kept for callers that still name it; it does nothing.
    void DisableView() {}

    /// Whether the player's actions may reach the display now: not while paused, while a run-ending or
    /// other focus panel shows, or once the adventurer's death has started.
    bool ActionsAllowed() const;
    bool PlayerPanelShown() const;
    bool QuickPanelShown() const;
    /// The map view shown and the display hidden (a map trigger, the "OpenMap" action).
    void OpenMapView();
    /// One trace line: what happened, the panel's window, the time scale and the bars' labels.
    void LogState(const std::string& what) const;

  private:
    /// When first active: the panel's closing and the player button wired, the quick panel set up out
    /// of sight, the movement joystick found, the tavern controls shown.
    void SetUp();
    static void SetShown(const engine::Ref<engine::GameObject>& group, bool shown);
    /// The pause menu's pause is on.
    bool Paused() const;
    /// Focus panels of this display shown now (they count among NavigationFocus::Shown()).
    int OwnFocusPanelsShown() const;
    void PressShownButton(const char* action, bool talk);

    InterfaceManagerLinks _links{*this};
    TavernLinks _tavernLinks{*this};
    mutable engine::Ref<PlayerStat> _player;
    bool _instance = false;
    bool _clockHeld = false;  // a panel opened by a player stops the clock (not the set-up's brief show)
};
