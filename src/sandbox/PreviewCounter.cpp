/*
 * Logs the object's name on each interaction; the action name is its one configurable field.
 */
#include "sandbox/PreviewCounter.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(PreviewCounter);

void PreviewCounter::Fields(engine::FieldVisitor& v) {
    v("actionName", actionName);
}

void PreviewCounter::Interact() {
    engine::Log::Info("Interacted: " + gameObject().name);
}
