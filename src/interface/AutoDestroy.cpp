/*
 * Start schedules the destruction of the component's own object after kDelay seconds.
 */
#include "interface/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(AutoDestroy);

void AutoDestroy::Start() {
    engine::Destroy(&gameObject(), kDelay);
}
