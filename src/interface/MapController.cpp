/*
 * Widens or narrows the minimap camera while the map view is active and closes the view on a key
 * or a button's call. OnEnable saves the camera's size and scales it, and OnDisable puts it back,
 * so the two must stay paired.
 */
#include "interface/MapController.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/core/FieldIO.h"
#include "engine/render/Camera.h"
#include "interface/InterfaceManager.h"
#include "interface/Minimap.h"

REGISTER_COMPONENT(MapController);

void MapController::Awake() {
    engine::AnimationEvents::Register(*this, "TurnOffMap", [this] { TurnOffMap(); });
    engine::AnimationEvents::Register(*this, "ClickSound", [this] { ClickSound(); });
}

void MapController::Fields(engine::FieldVisitor& v) {
    v("zoom", zoom);
}

namespace {
engine::Camera* MapCamera() {
    engine::GameObject* go = Minimap::instance ? Minimap::instance->mapCamera() : nullptr;
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

void MapController::OnEnable() {
    engine::Camera* camera = MapCamera();
    // Leaving here keeps _size at 0, which tells OnDisable that there is nothing to restore.
    if (!camera || zoom <= 0.0f) return;
    _size = camera->orthographicSize;
    // With a size of 5 and a zoom of 2 the camera shows 10, and OnDisable returns it to 5.
    camera->orthographicSize = _size * zoom;
}

void MapController::OnDisable() {
    engine::Camera* camera = MapCamera();
    if (camera && _size > 0.0f) camera->orthographicSize = _size;
    _size = 0.0f;
}

void MapController::Update() {
    // Escape is also the pause key; "OpenMap" again closes the view too.
    const bool cancel = engine::InputActions::WasPressed("Cancel") && !engine::InputActions::WasPressed("Pause");
    if (cancel || engine::InputActions::WasPressed("OpenMap")) TurnOffMap();
}

void MapController::TurnOffMap() {
    // Deactivating the object also triggers OnDisable, which restores the camera.
    gameObject().SetActive(false);
    if (InterfaceManager::Instance) InterfaceManager::Instance->ShowFaceElements();
}

void MapController::ClickSound() {
    if (AudioManager::Instance) AudioManager::Instance->Play("UIclick");
}
