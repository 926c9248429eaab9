/*
 * Forwards the tavern windows' requests to the display's manager, once Register has made this link
 * known. The manager is held by reference and must outlive the link.
 */
#include "interface/TavernLinks.h"

#include "interface/InterfaceManager.h"

TavernLinks::~TavernLinks() {
    // Withdraws the link so that no pointer to a destroyed object stays registered.
    Unregister();
}

void TavernLinks::Register() {
    TavernInterfaceLink::Register(this);
}

void TavernLinks::Unregister() {
    TavernInterfaceLink::Unregister(this);
}

void TavernLinks::HidePlayerPanel() {
    _manager.HidePlayerPanel();
}
void TavernLinks::HideQuickPanel() {
    _manager.HideQuickPanel();
}
void TavernLinks::HideFaceElements() {
    _manager.HideFaceElements();
}
void TavernLinks::ShowFaceElements() {
    _manager.ShowFaceElements();
}
// The tavern's quick slots are the manager's skill slots.
void TavernLinks::HideQuickSlots() {
    _manager.HideSkillSlots();
}
void TavernLinks::ShowQuickSlots() {
    _manager.ShowSkillSlots();
}
void TavernLinks::HideTavernUI() {
    if (_manager.TavernUI) _manager.TavernUI->SetActive(false);
}
void TavernLinks::ShowTavernUI() {
    if (_manager.TavernUI) _manager.TavernUI->SetActive(true);
}
