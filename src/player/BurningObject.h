#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"
#include "engine/scene/ComponentRegistry.h"

/// A thing the lamp can set alight: once burning its light is on, and after `timeToBurn` seconds it is
/// gone.
class BurningObject : public engine::Component {
  public:
    EH_COMPONENT(BurningObject)
    float timeToBurn = 20.0f;
    engine::Ref<engine::Light2D> Light;
    float timeLeft = 0.0f;

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
    /// Lights it and starts the countdown (again burning changes nothing).
    void BurnTheObject();
    bool IsBurning() const { return _startToBurn; }

  private:
    void SetLit(bool lit);
    bool _startToBurn = false;
};
