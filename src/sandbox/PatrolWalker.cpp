/*
 * Steps the object between two local points: _towardTo selects the current goal, and _resting
 * counts down the pause that follows each arrival.
 */
#include "sandbox/PatrolWalker.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace sandbox {

using namespace engine;
REGISTER_COMPONENT(PatrolWalker);

void PatrolWalker::Fields(FieldVisitor& v) {
    v("from", from);
    v("to", to);
    v("speed", speed);
    v("rest", rest);
}

void PatrolWalker::Start() {
    transform().SetLocalPosition(from);
}

void PatrolWalker::Update() {
    Animator* anim = gameObject().GetComponent<Animator>();
    if (_resting > 0.0f) {
        _resting -= Time::deltaTime;
        if (anim) anim->SetFloat("Speed", 0.0f);
        return;
    }
    const Vec2 here = transform().localPosition();
    const Vec2 goal = _towardTo ? to : from;
    // MoveTowards stops at the goal instead of passing it, which is what lets the equality test
    // below notice the arrival.
    const Vec2 next = Vec2::MoveTowards(here, goal, speed * Time::deltaTime);
    transform().SetLocalPosition(next);
    // On a purely vertical stretch the x values match and the last facing is kept.
    if (goal.x != here.x) transform().SetLocalEulerAngles({0, goal.x < here.x ? 180.0f : 0.0f, 0});
    if (anim) anim->SetFloat("Speed", speed);
    if (next == goal) {
        _towardTo = !_towardTo;
        _resting = rest;
    }
}

}  // namespace sandbox
