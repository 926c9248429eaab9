/*
 * Counts and logs each entry into and exit from the object's trigger, naming both objects; the two
 * public counters are independent running totals, not the number inside.
 */
#include "sandbox/SandboxTriggerLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace sandbox {

using namespace engine;

REGISTER_COMPONENT(SandboxTriggerLog);

void SandboxTriggerLog::OnTriggerEnter2D(Collider2D& other) {
    ++enters;
    Log::Info("Trigger '" + gameObject().name + "': '" + other.gameObject().name + "' entered");
}

void SandboxTriggerLog::OnTriggerExit2D(Collider2D& other) {
    ++exits;
    Log::Info("Trigger '" + gameObject().name + "': '" + other.gameObject().name + "' left");
}

}  // namespace sandbox
