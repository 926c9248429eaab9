#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "stats/ResultsLink.h"

/// The death screen in the player interface, outside what hiding the interface hides. The adventurer's
/// death animation ends in PlayerStartDie: the interface goes, the background and the image show and the
/// death animation plays; at its end (SpawnResults) the image goes and the defeat panel is made.
class DiePanel : public engine::Component, public ResultsLink {
  public:
    EH_COMPONENT(DiePanel)

    /// Receives "Die"; the object's own when none is given.
    engine::Ref<engine::Animator> dieAnimator;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> image;
    /// The defeat panel.
    const engine::Template* results = nullptr;

    /// Registers as the statistics' death screen and its animation's SpawnResults.
    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    void StartDiePanel() override { PlayerStartDie(); }
    /// Once per death screen.
    void PlayerStartDie();
    /// Once; the defeat panel goes below this screen.
    void SpawnResults();

    bool IsStarted() const { return _started; }
    engine::GameObject* Results() const { return _panel.Get(); }

  private:
    bool _started = false;
    engine::Ref<engine::GameObject> _panel;
};
