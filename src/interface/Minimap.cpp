/*
 * Keeps a single corner map and its camera, and switches the map's view on and off. The camera
 * outlives scene loads, so OnDestroy has to remove it explicitly.
 */
#include "interface/Minimap.h"

#include "engine/core/FieldIO.h"
#include "engine/core/World.h"
#include "engine/assets/AssetField.h"
#include "engine/scene/Instantiate.h"

REGISTER_COMPONENT(Minimap);

engine::Ref<Minimap> Minimap::instance;

void Minimap::Fields(engine::FieldVisitor& v) {
    v("view", view);
    v("cameraTemplate", cameraTemplate);
}

void Minimap::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    instance = this;
    if (!cameraTemplate) return;
    _camera = engine::Instantiate(cameraTemplate);
    if (_camera) engine::World::Current()->DontDestroyOnLoad(*_camera);
}

void Minimap::OnDestroy() {
    // A duplicate removed by Awake stops here, leaving the first map's instance and camera
    // untouched.
    if (instance.Get() != this) return;
    instance = nullptr;
    if (_camera) engine::Destroy(_camera.Get());
}

void Minimap::ShowMap() {
    (view ? *view : gameObject()).SetActive(true);
}

void Minimap::HideMap() {
    (view ? *view : gameObject()).SetActive(false);
}
