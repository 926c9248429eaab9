/*
 * Mirrors the attack's start and end events into animator parameters. Start finds the animator and
 * the attack and listens to both events; the flag is set and cleared through the same ParameterFor
 * mapping, so both events must carry the same kind.
 */
#include "player/AttackAnimationHandler.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "player/PlayerAttack.h"

REGISTER_COMPONENT(AttackAnimationHandler);

void AttackAnimationHandler::Start() {
    if (!animator) animator = gameObject().GetComponentInParent<engine::Animator>();
    // Parents are searched before children.
    auto* attack = gameObject().GetComponentInParent<PlayerAttack>();
    if (!attack) attack = gameObject().GetComponentInChildren<PlayerAttack>(true);
    if (!attack) return;
    Listen(attack->onAttacked, [this](AttackType kind) {
        // Tested on each event, because the listeners are connected even when no animator was
        // found.
        if (!animator) return;
        // The body's pose for the weapon kind (swing, draw, cast), where the controller has one.
        if (kind != AttackType::None && animator->HasParameter("AttackType"))
            animator->SetInteger("AttackType", static_cast<int>(kind));
        animator->SetBool(ParameterFor(kind), true);
    });
    Listen(attack->EndAttack, [this](AttackType kind) {
        if (animator) animator->SetBool(ParameterFor(kind), false);
    });
}

void AttackAnimationHandler::Fields(engine::FieldVisitor& v) {
    v("animator", animator);
}
