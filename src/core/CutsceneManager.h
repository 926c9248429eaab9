#pragma once
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// Plays timelines one after another: the first when it starts, the next each time ChangeTimeline is
/// raised (a timeline's signal calls StartNextTimeline at its end); past the last it removes its object.
class CutsceneManager : public engine::Component {
  public:
    EH_COMPONENT(CutsceneManager)

    std::vector<engine::Ref<engine::PlayableDirector>> timelineSequence;
    int timelineCounter = 0;

    static engine::Event<>& ChangeTimeline();
    /// Raises ChangeTimeline (for timelines: the signal "StartNextTimeline" on any cutscene manager).
    static void StartNextTimeline();

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void OnChangeTimeline();
};
