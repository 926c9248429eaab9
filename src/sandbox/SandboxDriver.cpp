/*
 * Moves the object by player input and shares it with a PatrolWalker by switching that component
 * off and on. Update picks the stronger input, then either counts idle time or takes control and
 * steps within the box. Only one of the two should move the object and set "Speed" at a time.
 */
#include "sandbox/SandboxDriver.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Joystick.h"
#include "sandbox/PatrolWalker.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(SandboxDriver);

void SandboxDriver::Start() {
    // An assigned joystick is kept; if none is found either, the "Move" action alone drives.
    if (!joystick) {
        if (World* w = World::Current()) joystick = w->FindObjectOfType<ui::Joystick>();
    }
}

void SandboxDriver::Update() {
    // The "Move" action, so a rebinding reaches the walker.
    const Vec2 keys = InputActions::ReadValue("Move");
    const Vec2 stick = joystick ? joystick->Direction() : Vec2{};
    // Squared lengths suffice for comparing, and a tie goes to the keys.
    _input = stick.SqrMagnitude() > keys.SqrMagnitude() ? stick : keys;
    PatrolWalker* patrol = gameObject().GetComponent<PatrolWalker>();
    if (_input == Vec2{}) {
        _idle += Time::deltaTime;
        if (patrol && !patrol->enabled() && _idle >= handBack) patrol->SetEnabled(true);
        // A running patrol sets "Speed" itself, so zeroing it here would freeze its walk
        // animation.
        if (patrol && patrol->enabled()) return;
        if (Animator* anim = gameObject().GetComponent<Animator>()) anim->SetFloat("Speed", 0.0f);
        return;
    }
    // Any input restarts the wait, so handBack measures one unbroken pause.
    _idle = 0.0f;
    if (patrol && patrol->enabled()) patrol->SetEnabled(false);
    Transform& t = transform();
    const Vec3 here = t.localPosition();
    const Vec2 step = _input * (speed * Time::deltaTime);
    t.SetLocalPosition({std::clamp(here.x + step.x, boxMin.x, boxMax.x),
                        std::clamp(here.y + step.y, boxMin.y, boxMax.y), here.z});
    if (_input.x != 0.0f) t.SetLocalEulerAngles({0, _input.x < 0 ? 180.0f : 0.0f, 0});
    if (Animator* anim = gameObject().GetComponent<Animator>())
        anim->SetFloat("Speed", speed * _input.Magnitude());
}

void SandboxDriver::Fields(FieldVisitor& v) {
    v("joystick", joystick);
    v("speed", speed);
    v("boxMin", boxMin);
    v("boxMax", boxMax);
    v("handBack", handBack);
}

}  // namespace sandbox
