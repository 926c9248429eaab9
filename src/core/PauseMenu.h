#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// The pause panel of a play scene: its animator opens ("Kind of animation" 0) and closes (1) the panel;
/// game time stops 0.3 s after the pause so the opening plays. The Pause action presses the shown pause
/// button; Cancel while paused resumes.
class PauseMenu : public engine::Component {
  public:
    EH_COMPONENT(PauseMenu)

    engine::Ref<engine::Animator> animator;
    /// The on-screen pause button (the Pause action acts only while it is shown).
    engine::Ref<engine::GameObject> pauseButton;
    /// The settings panel the Settings button opens.
    const engine::Template* settingsPanel = nullptr;
    /// Takes the keyboard focus once the panel is open (Resume).
    engine::Ref<engine::GameObject> firstButton;
    /// Names of the survivors of scene loads that exiting to the menu destroys (their "(Clone)" copies
    /// too): the player character, the interface, the audio manager, the camera, the target circle.
    std::vector<std::string> survivors;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    void PauseButton();
    void ResumeButton();
    void SettingsButton();
    void ExitButton();

    /// A pause asked for and not resumed (time may still run during the first 0.3 s).
    bool paused() const { return _paused; }

  private:
    engine::Coroutine DelayedPause();
    void CancelPendingPause();

    void OnFocusChanged(bool focused);

    bool _paused = false;
    engine::CoroutineHandle _pending;
    engine::EventSubscription _focus;
};
