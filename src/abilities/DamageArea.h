#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// The dash's hit zone: follows `target` each physics step for 0.8 s and deals `damage` (physical) once
/// to each damageable enemy or breakable on entering it.
class DamageArea : public engine::Component {
  public:
    EH_COMPONENT(DamageArea)

    static constexpr float kLifeTime = 0.8f;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

    float damage = 0.0f;
    engine::Ref<engine::GameObject> target;

  private:
    uint32_t _hitMask = 0;
};
