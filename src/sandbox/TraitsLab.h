#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// The traits lab's driver: gives the scene's adventurer the named traits and some points to spend, so the
/// stats window, the traits panel and the combat statistics have something to show.
class TraitsLab : public engine::Component {
  public:
    EH_COMPONENT(TraitsLab)
    /// Before the panels show (they are made after the lab).
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    std::vector<std::string> traits;
    int points = 3;
    int strength = 2, agility = 3, intelligence = 1;
};
