#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Kaban;
namespace engine {
class Animator;
}

/// The boar's charge hit area: the adventurer ends the charge with a hit, a wall (after the first
/// second) ends it with a crash, breakable objects are smashed on the way.
class KabanArea : public engine::Component {
  public:
    EH_COMPONENT(KabanArea)
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    float _physicalDamage = 0.0f;
    float _magicDamage = 0.0f;
    bool IgnoreWalls = false;
    engine::Ref<Kaban> _kaban;
    engine::Ref<engine::Animator> _parentAnimator;
};
