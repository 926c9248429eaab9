/*
 * Awake looks up the light and seeds a private xorshift state. Update then counts down game time
 * and writes a fresh intensity to the light whenever the wait runs out, the first time on the
 * first update.
 */
#include "engine/render/LightFlicker.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"

namespace engine {
REGISTER_COMPONENT(LightFlicker);

namespace {
uint32_t g_seeds = 0x2545F491u;
}

void LightFlicker::Fields(FieldVisitor& v) {
    v("minIntensity", minIntensity);
    v("maxIntensity", maxIntensity);
    v("interval", interval);
    v("seed", seed);
}

void LightFlicker::Awake() {
    _light = gameObject().GetComponent<Light2D>();
    if (!_light) Log::Warning("LightFlicker on '" + gameObject().name + "' has no Light2D to flicker");
    _state = seed ? seed : (g_seeds = g_seeds * 747796405u + 2891336453u);
    // Xorshift maps zero to zero, so a zero state would draw 0 for good.
    if (_state == 0) _state = 1;
}

float LightFlicker::Next01() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
}

void LightFlicker::Update() {
    if (!_light) return;
    _wait -= Time::deltaTime;
    if (_wait > 0.0f) return;
    _wait = interval;
    _light->intensity = minIntensity + (maxIntensity - minIntensity) * Next01();
}

}  // namespace engine
