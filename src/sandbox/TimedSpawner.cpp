/*
 * Start arms a repeating call, and SpawnOne makes copies until the limit cancels it.
 */
#include "sandbox/TimedSpawner.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(TimedSpawner);

void TimedSpawner::Start() {
    if (!spawn) {
        Log::Warning("TimedSpawner on '" + name() + "' has nothing to spawn");
        return;
    }
    // The first copy waits one interval; a negative interval repeats with 0.
    InvokeRepeating([this] { SpawnOne(); }, interval, interval > 0.0f ? interval : 0.0f);
}

void TimedSpawner::SpawnOne() {
    // With count 2, the third call cancels the repetition.
    if (count > 0 && _spawned >= count) {
        CancelInvoke();
        return;
    }
    Transform& at = spawnPoint ? *spawnPoint : transform();
    // Failed copies are not counted, so a later call tries again.
    if (Instantiate(spawn, at.position(), at.eulerAngles())) ++_spawned;
}

void TimedSpawner::Fields(FieldVisitor& v) {
    v("spawn", spawn);
    v("spawnPoint", spawnPoint);
    v("interval", interval);
    v("count", count);
}

}  // namespace sandbox
