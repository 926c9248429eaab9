#include "interface/MapController.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "interface/InterfaceManager.h"

REGISTER_COMPONENT(MapController);

void MapController::Awake() {
    engine::AnimationEvents::Register(*this, "TurnOffMap", [this] { TurnOffMap(); });
    engine::AnimationEvents::Register(*this, "ClickSound", [this] { ClickSound(); });
}

void MapController::Update() {
    // Escape is also the pause key; "OpenMap" again closes the view too.
    const bool cancel = engine::InputActions::WasPressed("Cancel") && !engine::InputActions::WasPressed("Pause");
    if (cancel || engine::InputActions::WasPressed("OpenMap")) TurnOffMap();
}

void MapController::TurnOffMap() {
    gameObject().SetActive(false);
    if (InterfaceManager::Instance) InterfaceManager::Instance->ShowFaceElements();
}

void MapController::ClickSound() {
    if (AudioManager::Instance) AudioManager::Instance->Play("UIclick");
}
