#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// Holds the scene's full-screen cross-fade, which starts black and clears; triggers and the intro set
/// its "Start" to fade out. The first living one is the instance; a second removes itself.
class LevelLoader : public engine::Component {
  public:
    EH_COMPONENT(LevelLoader)

    static engine::Ref<LevelLoader> Instance;

    /// The first animator among the children when not set.
    engine::Ref<engine::Animator> crossfadeAnimator;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;
};
