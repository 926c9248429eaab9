#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

/// The adventurer's lamp: lit for `timeToBurn` seconds from the start, and, lit or not, it sets alight
/// a burnable thing ("BurnItems") that stays in its area for `TimeToActivate` seconds.
class LampLogic : public engine::Component {
  public:
    EH_COMPONENT(LampLogic)
    float timeToBurn = 30.0f;
    float TimeToActivate = 1.0f;
    float timeLeft = 0.0f;
    engine::Ref<engine::Light2D> lampLight;
    engine::Ref<engine::SpriteRenderer> lampRender;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

    bool IsLit() const { return lampLight && lampLight->enabled(); }
    bool IgnitionPending() const { return _courantineStarted; }

  private:
    engine::Coroutine Ignite(engine::Ref<engine::GameObject> what);
    bool _courantineStarted = false;
    engine::Ref<engine::GameObject> _pending;
    engine::CoroutineHandle _ignition;
};
