#pragma once
#include "engine/core/Registered.h"

/// The death screen the adventurer's death animation opens at its end.
/// results/ (DiePanel) implements it and registers at start-up (Register(this)), unregistering when it goes;
/// until then the statistics' calls do nothing.
class ResultsLink : public engine::Registered<ResultsLink> {
  public:
    virtual ~ResultsLink() = default;
    /// DiePanel.PlayerStartDie on the scene's death screen.
    virtual void StartDiePanel() = 0;
};
