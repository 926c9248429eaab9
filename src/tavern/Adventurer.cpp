/*
 * Starts a tavern citizen that, when its `_isChilling` field is set, stands still and plays its
 * chill animation.
 */
#include "tavern/Adventurer.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(Adventurer);

void Adventurer::Start() {
    Citizen::Start();
    if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (_isChilling) {
        // Comes after Citizen::Start, so the standing state replaces any state chosen there.
        _state = CitizenState::Standing;
        StopMoving();
        if (animator) animator->SetTrigger("Chill");
    }
}

void Adventurer::Fields(engine::FieldVisitor& v) {
    Citizen::Fields(v);
    v("animator", animator);
    v("_isChilling", _isChilling);
}
