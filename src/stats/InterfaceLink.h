#pragma once
#include "engine/core/Registered.h"

/// The head-up display as the adventurer's statistics reach it: buttons lit when points are gained, the face
/// elements hidden at death. interface/ (InterfaceManager) implements it and registers at start-up
/// (Register(this)), unregistering when it goes; until then the statistics' calls do nothing.
class InterfaceLink : public engine::Registered<InterfaceLink> {
  public:
    virtual ~InterfaceLink() = default;
    /// The panel buttons of the statistics window and the skill tree.
    virtual void HighlightStatsButton() = 0;
    virtual void HighlightSkillTreeButton() = 0;
    virtual void HighlightNavButton() = 0;
    virtual void HideFaceElements() = 0;
};
