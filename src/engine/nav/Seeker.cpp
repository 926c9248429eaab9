/*
 * Stamps each accepted route request with a fresh ticket and queues it on the current world's
 * NavSystem, whose flush later answers it; cancelling clears only the seeker's own state, and the
 * flush then skips the leftover queue entry.
 */
#include "engine/nav/Seeker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

namespace engine {

REGISTER_COMPONENT(Seeker);

namespace {
uint64_t g_nextTicket = 1;
}

void Seeker::StartPath(Vec3 start, Vec3 end, Callback onComplete) {
    if (!start.IsFinite() || !end.IsFinite()) {
        Log::Warning("Seeker on '" + gameObject().name +
                     "': route request with a point that is not finite; ignored");
        // An earlier request that is still pending keeps its place and its callback.
        return;
    }
    World* world = World::Current();
    // A character that dies this frame may still ask on its way out: no answer, and nothing to warn of.
    if (IsDestroying()) {
        CancelCurrentPathRequest();
        return;
    }
    if (!world || !isActiveAndEnabled()) {
        Log::Warning("Seeker on '" + gameObject().name + "': route request while inactive; ignored");
        return;
    }
    _pending = true;
    // A replaced request stays queued under its old ticket: after tickets 5 and 6 the flush skips
    // 5, since _ticket is 6.
    _ticket = g_nextTicket++;
    _start = start;
    _end = end;
    _callback = std::move(onComplete);
    NavSystem::For(*world).Enqueue(*this, _ticket);
}

void Seeker::CancelCurrentPathRequest() {
    _pending = false;
    _callback = nullptr;
}

void Seeker::OnDisable() {
    CancelCurrentPathRequest();
}

}  // namespace engine
