#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Where the adventurer stands when its scene starts: on creation it moves the "Player" object here,
/// before any camera starts following it.
class StartPoint : public engine::Component {
  public:
    EH_COMPONENT(StartPoint)
    void Awake() override;
};
