/*
 * Runs a one-way countdown from being lit to being destroyed: BurnTheObject sets the flag, the
 * timer and the light together, and Update counts down only once that flag is set.
 */
#include "player/BurningObject.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(BurningObject);

void BurningObject::Awake() {
    if (!Light) Light = gameObject().GetComponentInChildren<engine::Light2D>(true);
    // The flag is tested so that an object lit before its Awake does not go dark.
    if (Light && !_startToBurn) SetLit(false);
}

void BurningObject::BurnTheObject() {
    if (_startToBurn) return;
    _startToBurn = true;
    timeLeft = timeToBurn;
    SetLit(true);
    engine::Log::Info("Burning: " + gameObject().name);
}

// The light's own object carries the flames too, when it is a part of its own.
void BurningObject::SetLit(bool lit) {
    engine::Light2D* light = Light.Get();
    if (!light) return;
    light->SetEnabled(lit);
    // A light on this very object is only disabled as a component, since deactivating the object
    // would hide the whole thing.
    if (&light->gameObject() != &gameObject()) light->gameObject().SetActive(lit);
}

void BurningObject::Update() {
    if (!_startToBurn) return;
    timeLeft -= engine::Time::deltaTime;
    if (timeLeft <= 0.0f && !gameObject().IsDestroying()) engine::Destroy(&gameObject());
}

void BurningObject::Fields(engine::FieldVisitor& v) {
    v("timeToBurn", timeToBurn);
    v("Light", Light);
}
