/*
 * Lets code that knows only the four link interfaces reach the display. The manager registers this
 * object under each interface in Awake and removes it in OnDestroy; calls are forwarded to the
 * manager, except the map calls, which go to Minimap.
 */
#include "interface/InterfaceManagerLinks.h"

#include "interface/InterfaceManager.h"
#include "interface/Minimap.h"

InterfaceManagerLinks::~InterfaceManagerLinks() {
    // Runs again after the manager's OnDestroy, and also for a duplicate manager that never
    // registered, so each Unregister must accept a link it does not hold.
    Unregister();
}

void InterfaceManagerLinks::Register() {
    InterfaceLink::Register(this);
    FlowInterfaceLink::Register(this);
    MinimapLink::Register(this);
    HudLink::Register(this);
}

void InterfaceManagerLinks::Unregister() {
    InterfaceLink::Unregister(this);
    FlowInterfaceLink::Unregister(this);
    MinimapLink::Unregister(this);
    HudLink::Unregister(this);
}

void InterfaceManagerLinks::HighlightStatsButton() {
    // Raises the manager's event with the window whose button should be highlighted; its listeners
    // do the rest.
    _manager.HighlightPanelButton(WindowType::Stats);
}
void InterfaceManagerLinks::HighlightSkillTreeButton() {
    _manager.HighlightPanelButton(WindowType::SkillTree);
}
void InterfaceManagerLinks::HighlightNavButton() {
    _manager.HighlightNavButton();
}
void InterfaceManagerLinks::HideFaceElements() {
    _manager.HideFaceElements();
}
void InterfaceManagerLinks::ShowFaceElements() {
    _manager.ShowFaceElements();
}
void InterfaceManagerLinks::HideAll() {
    _manager.HideAll();
}
void InterfaceManagerLinks::ShowTavernUI() {
    _manager.ShowTavernUI();
}
void InterfaceManagerLinks::HideTavernUI() {
    _manager.HideTavernUI();
}
void InterfaceManagerLinks::ShowMap() {
    // Without a minimap the request is dropped, not kept for later.
    if (Minimap::instance) Minimap::instance->ShowMap();
}
void InterfaceManagerLinks::HideMap() {
    if (Minimap::instance) Minimap::instance->HideMap();
}
void InterfaceManagerLinks::HideHud() {
    _manager.HideAll();
}
