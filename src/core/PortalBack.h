#pragma once
#include <string>

#include "core/IInteractable.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// The way home at the bottom of the dungeon: interacting with it opens the victory panel, once.
class PortalBack : public engine::Component, public IInteractable {
  public:
    EH_COMPONENT(PortalBack)

    const engine::Template* VictoryPanel = nullptr;

    std::string GetActionName() const override { return "to tavern"; }
    void Interact() override;
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};
