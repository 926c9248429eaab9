#pragma once
#include "tavern/TavernInterfaceLink.h"

class InterfaceManager;

/// What the tavern's trade, contract and dice windows ask of the display, forwarded to its manager. Its
/// tavern calls switch only the tavern's own display (coins and renown), not the whole play/tavern
/// switch that scene flow makes.
class TavernLinks : public TavernInterfaceLink {
  public:
    explicit TavernLinks(InterfaceManager& manager) : _manager(manager) {}
    ~TavernLinks() override;

    void Register();
    void Unregister();

    void HidePlayerPanel() override;
    void HideQuickPanel() override;
    void HideFaceElements() override;
    void ShowFaceElements() override;
    void HideQuickSlots() override;
    void ShowQuickSlots() override;
    void HideTavernUI() override;
    void ShowTavernUI() override;

  private:
    InterfaceManager& _manager;
};
