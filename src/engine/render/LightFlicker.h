#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class Light2D;

/// Makes the Light2D on its object flicker: every `interval` seconds of game time (each frame for 0)
/// the intensity becomes a uniform draw between minIntensity and maxIntensity. Draws come from its own
/// generator so the game's random sequence is untouched.
class LightFlicker : public Component {
  public:
    EH_COMPONENT(LightFlicker)

    float minIntensity = 0.8f;
    float maxIntensity = 1.2f;
    float interval = 0.0f;
    uint32_t seed = 0;  ///< 0: a seed of its own

    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

  private:
    float Next01();
    Light2D* _light = nullptr;
    float _wait = 0.0f;
    uint32_t _state = 0;
};

}  // namespace engine
