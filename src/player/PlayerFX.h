#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// Spawns effects at the adventurer.
class PlayerFX : public engine::Component {
  public:
    EH_COMPONENT(PlayerFX)
    /// The template at the adventurer's position, unrotated; null for none.
    engine::GameObject* SpawnEffect(const engine::Template* effect);
};
