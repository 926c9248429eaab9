#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

class InteractDetaction;

/// The interaction and talk buttons of the display, shown while the adventurer touches something to use
/// or someone to talk to.
class InteractionUI : public engine::Component {
  public:
    EH_COMPONENT(InteractionUI)

    engine::Ref<engine::GameObject> _interactButton;
    engine::Ref<engine::ui::Text> _interactText;
    engine::Ref<engine::GameObject> _talkButton;
    engine::Ref<InteractDetaction> _interactDetaction;

    /// Registers Action and TalkAction for the buttons' calls; missing buttons are a load error.
    void Awake() override;
    /// A missing required reference is a load error naming the object.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The interact button shown, labelled with the localized action name (blanks become "_" in the key).
    void ShowInteract(const std::string& actionName, InteractDetaction& detector);
    void ShowTalk(InteractDetaction& detector);
    void HideInteract();
    void HideTalk();

    /// The buttons' calls.
    void Action();
    void TalkAction();
    /// The same, only while that button is shown (the desktop actions).
    void PressInteract();
    void PressTalk();

    bool interactShown() const { return _interactButton && _interactButton->activeSelf(); }
    bool talkShown() const { return _talkButton && _talkButton->activeSelf(); }
};
