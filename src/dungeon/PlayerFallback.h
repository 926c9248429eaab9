#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// A level started on its own (a developer's `--scene DB1`, the walk scripts) has no adventurer coming
/// down from the tavern: this makes one from `templates` where it stands. A level reached through the
/// game finds the adventurer already there and does nothing.
class PlayerFallback : public engine::Component {
  public:
    EH_COMPONENT(PlayerFallback)

    std::vector<const engine::Template*> templates;
    /// The made adventurer's attributes, as a fresh recruit's.
    float strength = 3.0f, agility = 3.0f, intelligence = 3.0f;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};
