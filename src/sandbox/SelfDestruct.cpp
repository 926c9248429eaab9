/*
 * Schedules the destruction of its own object once, in Start, with the `lifetime` held at that
 * moment.
 */
#include "sandbox/SelfDestruct.h"

#include "engine/core/FieldIO.h"
#include "engine/core/World.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(SelfDestruct);

void SelfDestruct::Start() {
    Destroy(&gameObject(), lifetime);
}

void SelfDestruct::Fields(FieldVisitor& v) {
    v("lifetime", lifetime);
}

}  // namespace sandbox
