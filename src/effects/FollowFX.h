#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// On looks that sit on the adventurer: moves its object to the adventurer each physics step.
class FollowFX : public engine::Component {
  public:
    EH_COMPONENT(FollowFX)

    /// Finds the adventurer when no object was given.
    void Start() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> Player;
};
