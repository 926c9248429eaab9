#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/scene/ComponentRegistry.h"

/// Drives the AbilitiesLab scene: gives the adventurer attribute and skill points to spend, opens the
/// skill window, and logs the learned list, the points and the quick bar whenever they change.
class AbilitiesLab : public engine::Component {
  public:
    EH_COMPONENT(AbilitiesLab)

    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    int skillPoints = 4;
    /// Strength, agility and intelligence points added at start.
    float strength = 5, agility = 5, intelligence = 5;
    /// Opens the skill window once the start-up has run.
    bool openWindow = true;

  private:
    std::string Describe() const;
    std::string _last;
    bool _given = false;
};
