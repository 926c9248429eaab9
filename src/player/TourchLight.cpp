/*
 * Draws the light's intensity afresh on every Update with no smoothing, so the flicker's pace
 * follows the frame rate. Awake searches for a light only when none is set.
 */
#include "player/TourchLight.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(TourchLight);

void TourchLight::Awake() {
    if (!light) light = gameObject().GetComponentInChildren<engine::Light2D>(true);
}

void TourchLight::Update() {
    if (light) light->intensity = engine::Random::Range(minInt, maxInt);
}

void TourchLight::Fields(engine::FieldVisitor& v) {
    v("minInt", minInt);
    v("maxInt", maxInt);
    v("light", light);
}
