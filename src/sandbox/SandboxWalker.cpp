/*
 * Follows routes from a Seeker towards the target. RequestRoute asks for a path on a timer, its
 * callback stores the result, and FixedUpdate walks it by moving the body. Arrival is final:
 * _arrived stops both the requests and the movement.
 */
#include "sandbox/SandboxWalker.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody2D.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(SandboxWalker);

void SandboxWalker::Start() {
    // The first request goes out without delay, and an interval of zero or less falls back to 0.5
    // seconds.
    InvokeRepeating([this] { RequestRoute(); }, 0.0f, repathInterval > 0.0f ? repathInterval : 0.5f);
}

void SandboxWalker::RequestRoute() {
    Seeker* seeker = gameObject().GetComponent<Seeker>();
    GameObject* goal = target.Get();
    // A new search waits until the previous one is done.
    if (!seeker || !goal || _arrived || !seeker->IsDone()) return;
    seeker->StartPath(transform().position(), goal->transform().position(), [this](const Path& p) {
        if (p.error) return;  // keep walking the last route
        _route = p.vectorPath;
        // The index belongs to the old route, so it restarts with each new one.
        _next = 0;
        ++_routes;
    });
}

void SandboxWalker::FixedUpdate() {
    Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
    GameObject* goal = target.Get();
    if (!body || !goal || _arrived || _route.empty()) return;
    const Vec2 here = body->position();
    const Vec3 g = goal->transform().position();
    if (Vec2::Distance(here, {g.x, g.y}) < arriveDistance) {
        _arrived = true;
        Log::Info("Walker '" + gameObject().name + "' reached '" + goal->name + "'");
        return;
    }
    while (_next < _route.size() && Vec2::Distance(here, _route[_next]) < waypointDistance) ++_next;
    // Past the last waypoint the walker heads straight for the target's present position.
    const Vec2 aim = _next < _route.size() ? Vec2(_route[_next]) : Vec2{g.x, g.y};
    body->MovePosition(here + (aim - here).Normalized() * (speed * Time::deltaTime));
}

void SandboxWalker::Fields(FieldVisitor& v) {
    v("target", target);
    v("speed", speed);
    v("waypointDistance", waypointDistance);
    v("arriveDistance", arriveDistance);
    v("repathInterval", repathInterval);
}

}  // namespace sandbox
