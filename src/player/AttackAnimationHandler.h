#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/AttackType.h"

/// Plays the adventurer's attack: "WeaponAttack" for weapons, "Attack" for fists, on from the attack's
/// start to its end.
class AttackAnimationHandler : public engine::Component {
  public:
    EH_COMPONENT(AttackAnimationHandler)
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    static const char* ParameterFor(AttackType kind) {
        return kind == AttackType::None ? "Attack" : "WeaponAttack";
    }
};
