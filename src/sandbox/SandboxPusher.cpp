#include "sandbox/SandboxPusher.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(SandboxPusher);

void SandboxPusher::Start() {
    if (interval > 0.0f) InvokeRepeating([this] { Push(); }, interval, interval);
}

void SandboxPusher::Push() {
    Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>();
    if (!rb) return;
    // Quarter turns: right, up, left, down, so the body wanders and comes back.
    Vec2 d = impulse;
    for (int i = 0; i < _pushes % 4; ++i) d = {-d.y, d.x};
    ++_pushes;
    rb->AddForce(d, ForceMode2D::Impulse);
}

void SandboxPusher::Fields(FieldVisitor& v) {
    v("impulse", impulse);
    v("interval", interval);
}

}  // namespace sandbox
