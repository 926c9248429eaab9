#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// The end of the intro: the "Doll" walking into its trigger area fades out and loads "StartTavern"
/// directly (no load screen, no save, no count).
class NextLevelLoader : public engine::Component {
  public:
    EH_COMPONENT(NextLevelLoader)

    /// The intro's cross-fade; the level loader's when not set.
    engine::Ref<engine::Animator> transition;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

    void LoadLevel();

  private:
    engine::Coroutine Fade();
    bool _started = false;
};
