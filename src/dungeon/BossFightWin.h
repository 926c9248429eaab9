#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// The trigger behind the opened boss portal: the adventurer stepping in ends the run in victory (the
/// whole interface hidden, the victory panel made). It acts once, and not while the room's portal is
/// still shut.
class BossFightWin : public engine::Component {
  public:
    EH_COMPONENT(BossFightWin)

    const engine::Template* VictoryPanel = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

    bool HasWon() const { return _won; }

  private:
    bool _won = false;
};
