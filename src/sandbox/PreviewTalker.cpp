/*
 * Writes the object's name to the log on each talk.
 */
#include "sandbox/PreviewTalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(PreviewTalker);

void PreviewTalker::Talk() {
    engine::Log::Info("Talked: " + gameObject().name);
}
