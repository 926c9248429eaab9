#pragma once
#include "core/FlowInterfaceLink.h"
#include "dungeon/MinimapLink.h"
#include "items/HudLink.h"
#include "stats/InterfaceLink.h"

class InterfaceManager;

/// What the folders below reach of the display, forwarded to its manager: the statistics' highlights
/// and face elements, scene flow's groups, the rooms' minimap lock and the teleport stone's hiding.
class InterfaceManagerLinks : public InterfaceLink, public FlowInterfaceLink, public MinimapLink, public HudLink {
  public:
    explicit InterfaceManagerLinks(InterfaceManager& manager) : _manager(manager) {}
    ~InterfaceManagerLinks() override;

    void Register();
    void Unregister();

    void HighlightStatsButton() override;
    void HighlightSkillTreeButton() override;
    void HighlightNavButton() override;
    void HideFaceElements() override;
    void ShowFaceElements() override;
    void HideAll() override;
    void ShowTavernUI() override;
    void HideTavernUI() override;
    void ShowMap() override;
    void HideMap() override;
    void HideHud() override;

  private:
    InterfaceManager& _manager;
};
