#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;

/// What an enemy throws or shoots (arrow, rock): flies straight, hurts the first thing with a damage
/// interface it meets, and breaks on walls. With hurtEnemies off it passes through objects tagged
/// "Enemy". Needs a trigger collider and a kinematic body on its object.
class EnemyProjectile : public engine::Component {
  public:
    EH_COMPONENT(EnemyProjectile)
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The thrower's damage values and heading; `source` names the thrower's kind for the harm record.
    void SetData(float phyDamage, float magDamage, engine::Vec2 direction, bool isCrit, float knockBack,
                 const Effect* effect, bool hurtEnemies, std::string source = {}, std::string sourceName = {});

    float speed = 8.0f;
    float lifetime = 3.0f;
    float phyDamage = 0.0f;
    float magDamage = 0.0f;
    engine::Vec2 direction{1, 0};
    bool isCrit = false;
    float knockBack = 0.0f;
    bool canDamageEnemies = false;

  private:
    std::string _source, _sourceName;
    bool _spent = false;
};
