#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// Keeps the minimap's camera over the adventurer (the object tagged "Player") in x and y, keeping its
/// own z. Without one it stays where it is.
class MinimapFollow : public engine::Component {
  public:
    EH_COMPONENT(MinimapFollow)

    engine::Ref<engine::GameObject> player;

    void LateUpdate() override;
};
