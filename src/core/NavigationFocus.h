#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Put on a menu or panel: while it is shown, keyboard and gamepad steer the interface
/// (EventSystem::sendNavigationEvents on) and gameplay input does not act; with no such panel shown,
/// the same keys and sticks steer the adventurer.
class NavigationFocus : public engine::Component {
  public:
    EH_COMPONENT(NavigationFocus)

    void OnEnable() override;
    void OnDisable() override;

    /// How many focus panels are shown now.
    static int Shown() { return _shown; }
    /// False while a menu or panel is shown or game time is stopped: gameplay code checks it before
    /// acting on input.
    static bool GameplayInputAllowed();
    /// Sets the event system's navigation from what is shown (a scene starting with none turns it off).
    static void Apply();

  private:
    static int _shown;
};
