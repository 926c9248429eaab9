#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Asks before a new game replaces the stored adventurer; accepting deletes the player file and loads
/// "StartTavern".
class ConfirmWindow : public engine::Component {
  public:
    EH_COMPONENT(ConfirmWindow)

    void Awake() override;
    void StartNewGame();
};
