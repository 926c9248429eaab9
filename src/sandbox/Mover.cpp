/*
 * Adds velocity and spin, scaled by the frame time, to the object's local position and z angle, so
 * the pace does not depend on the frame rate.
 */
#include "sandbox/Mover.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(Mover);

void Mover::Update() {
    Transform& t = transform();
    const float dt = Time::deltaTime;
    Vec3 p = t.localPosition();
    t.SetLocalPosition(Vec3{p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    // With no spin the rotation is left untouched for others to set.
    if (spin != 0.0f) {
        Vec3 e = t.localEulerAngles();
        t.SetLocalEulerAngles(Vec3{e.x, e.y, e.z + spin * dt});
    }
}

void Mover::Fields(FieldVisitor& v) {
    v("velocity", velocity);
    v("spin", spin);
}

}  // namespace sandbox
