/*
 * Defines the shared clock fields with their starting values; Reset restores all of them, so a
 * changed time scale or fixed step does not carry over.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::time = 0.0f;
float Time::unscaledTime = 0.0f;
float Time::fixedTime = 0.0f;
float Time::timeScale = 1.0f;
int64_t Time::frameCount = 0;
bool Time::inFixedStep = false;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    frameCount = 0;
    inFixedStep = false;
}

}  // namespace engine
