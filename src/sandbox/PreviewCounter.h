#pragma once
#include <string>

#include "core/IInteractable.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// A stand for the sandbox scenes offering an interaction under its action name; each use is logged
/// ("Interacted: <object>").
class PreviewCounter : public engine::Component, public IInteractable {
  public:
    EH_COMPONENT(PreviewCounter)

    std::string actionName = "Open";

    void Fields(engine::FieldVisitor& v) override;
    void Interact() override;
    std::string GetActionName() const override { return actionName; }
};
