#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "interface/WindowType.h"

class AbilityManager;
class InterfaceManager;
class NavigatorButton;

/// The player panel: a column of navigation buttons and the windows they switch between (inventory,
/// statistics, skill tree, quest book). Its return button raises ClosePanel.
class PlayerPanelManager : public engine::Component {
  public:
    EH_COMPONENT(PlayerPanelManager)

    engine::Ref<engine::GameObject> navigator;
    engine::Ref<engine::GameObject> inventoryPanel;
    engine::Ref<engine::GameObject> statsPanel;
    engine::Ref<engine::GameObject> skillsPanel;
    engine::Ref<engine::GameObject> questPanel;
    engine::Event<> ClosePanel;
    /// The display (the manager above this object when not given).
    engine::Ref<InterfaceManager> interfaceManager;
    /// The two buttons that light up when points are gained.
    engine::Ref<NavigatorButton> stats;
    engine::Ref<NavigatorButton> skills;
    /// The skill tree's manager (found below the skills window on first use).
    engine::Ref<AbilityManager> abilityManager;
    /// The window shown when the panel opens (the inventory).
    WindowType firstWindow = WindowType::Inventory;
    /// Windows hidden by fading out rather than switched off, so what they hold keeps running while the
    /// panel is closed (the inventory's character manager loads and saves the adventurer).
    std::vector<engine::Ref<engine::GameObject>> runningWindows;

    /// Wires the buttons and the highlights, and sets the windows up out of sight.
    void Awake() override;
    /// A missing required reference is a load error naming the object.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    void OpenSelf();
    void CloseSelf();
    void ChangeWindow(WindowType type, NavigatorButton* button);
    /// Lights the outline of the stats button (Stats) or the skills button (SkillTree).
    void HighlightPanel(WindowType type);

    bool IsOpen() const { return navigator && navigator->activeSelf(); }
    /// Whether a window shows (switched on and, for a running window, not faded out).
    bool WindowShown(const engine::GameObject* window) const;
    WindowType currentWindowType() const { return _currentType; }
    engine::GameObject* currentWindow() const { return _currentWindow.Get(); }
    NavigatorButton* currentNavigatorButton() const { return _currentNavigatorButton.Get(); }
    const std::vector<engine::Ref<NavigatorButton>>& navigatorButtons() const { return _navigatorButtons; }

  private:
    bool IsRunning(const engine::GameObject& window) const;
    void SetWindowShown(engine::GameObject& window, bool shown);
    engine::GameObject* WindowOf(WindowType type) const;
    NavigatorButton* ButtonOf(WindowType type) const;
    void SwitchTo(WindowType type, engine::GameObject* window, NavigatorButton* button);
    void Select(NavigatorButton* button);

    engine::Ref<engine::GameObject> _currentWindow;
    WindowType _currentType = WindowType::None;
    engine::Ref<NavigatorButton> _currentNavigatorButton;
    std::vector<engine::Ref<NavigatorButton>> _navigatorButtons;
};
