/*
 * Shows and hides the two interaction buttons and passes their presses to the detector that last
 * asked for one. A detector calls ShowInteract or ShowTalk with itself; Action and TalkAction then
 * call back into it, and it hides the buttons again as it clears its data.
 */
#include "interface/InteractionUI.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "interface/InteractDetaction.h"
#include "interface/InterfaceFault.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(InteractionUI);

void InteractionUI::Fields(engine::FieldVisitor& v) {
    v("_interactButton", _interactButton);
    v("_interactText", _interactText);
    v("_talkButton", _talkButton);
    v("_interactDetaction", _interactDetaction);
}

void InteractionUI::Awake() {
    engine::AnimationEvents::Register(*this, "Action", [this] { Action(); });
    engine::AnimationEvents::Register(*this, "TalkAction", [this] { TalkAction(); });
    // Both buttons start hidden, whatever the scene data says, until a detector shows one.
    HideInteract();
    HideTalk();
}

void InteractionUI::ShowInteract(const std::string& actionName, InteractDetaction& detector) {
    // One reference serves both buttons, so the latest detector to show either receives the
    // presses of both.
    _interactDetaction = &detector;
    if (_interactText) _interactText->text = LocalizationSystem::GetLocalisedValue(LocalizationSystem::MakeKey(actionName));
    if (_interactButton) _interactButton->SetActive(true);
}

void InteractionUI::ShowTalk(InteractDetaction& detector) {
    _interactDetaction = &detector;
    if (_talkButton) _talkButton->SetActive(true);
}

void InteractionUI::HideInteract() {
    if (_interactButton) _interactButton->SetActive(false);
}

void InteractionUI::HideTalk() {
    if (_talkButton) _talkButton->SetActive(false);
}

void InteractionUI::Action() {
    if (_interactDetaction) _interactDetaction->CallInteraction();
}

void InteractionUI::TalkAction() {
    if (_interactDetaction) _interactDetaction->CallTalkAction();
}

void InteractionUI::PressInteract() {
    // Action does not look at the button itself, so a key press with the button hidden has to be
    // stopped here.
    if (interactShown()) Action();
}

void InteractionUI::PressTalk() {
    if (talkShown()) TalkAction();
}

void InteractionUI::Start() {
    std::vector<std::string> missing;
    // _interactText is not required: without it ShowInteract just leaves the label alone.
    if (!_interactButton) missing.emplace_back("_interactButton");
    if (!_talkButton) missing.emplace_back("_talkButton");
    InterfaceFault::Missing(*this, "InteractionUI", missing);
}
