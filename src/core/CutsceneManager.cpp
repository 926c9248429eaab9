/*
 * Steps through a list of timelines on a shared static event, so one StartNextTimeline call
 * reaches each listening manager.
 */
#include "core/CutsceneManager.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(CutsceneManager);

engine::Event<>& CutsceneManager::ChangeTimeline() {
    static engine::Event<> event;
    return event;
}

void CutsceneManager::StartNextTimeline() {
    ChangeTimeline().Invoke();
}

void CutsceneManager::Fields(engine::FieldVisitor& v) {
    v("timelineSequence", timelineSequence);
}

void CutsceneManager::Awake() {
    engine::AnimationEvents::Register(*this, "StartNextTimeline", [] { StartNextTimeline(); });
}

void CutsceneManager::Start() {
    Listen(ChangeTimeline(), [this] { OnChangeTimeline(); });
    if (!timelineSequence.empty() && timelineSequence[0]) timelineSequence[0]->Play();
}

void CutsceneManager::OnChangeTimeline() {
    // The event can still arrive between Destroy and the object's actual removal.
    if (IsDestroying()) return;
    // With three timelines, counter 2 gives 3 >= 3 and the object goes; an empty list ends at the
    // first event.
    if (timelineCounter + 1 >= static_cast<int>(timelineSequence.size())) {
        engine::Destroy(&gameObject());
        return;
    }
    if (auto& current = timelineSequence[static_cast<size_t>(timelineCounter)]) current->Stop();
    ++timelineCounter;
    if (auto& next = timelineSequence[static_cast<size_t>(timelineCounter)]) next->Play();
}
