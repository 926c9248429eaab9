/*
 * Start hands the object and its delay to the engine once; Fields exposes that delay as "time".
 */
#include "effects/DestroyEffect.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(DestroyEffect);

void DestroyEffect::Start() {
    engine::Destroy(&gameObject(), time);
}

void DestroyEffect::Fields(engine::FieldVisitor& v) {
    v("time", time);
}
