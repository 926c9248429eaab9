/*
 * An interaction, called directly or through the registered "Interact" event, opens the victory
 * panel with the cause "portal" and then destroys this component, not the object that carries it.
 */
#include "core/PortalBack.h"

#include "core/LevelManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(PortalBack);

void PortalBack::Fields(engine::FieldVisitor& v) {
    v("VictoryPanel", VictoryPanel);
}

void PortalBack::Awake() {
    engine::AnimationEvents::Register(*this, "Interact", [this] { Interact(); });
}

void PortalBack::Interact() {
    if (IsDestroying()) return;  // already used this frame
    LevelManager::OpenVictoryPanel(VictoryPanel, "portal");
    engine::Destroy(this);
}
