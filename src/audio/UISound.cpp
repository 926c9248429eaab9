/*
 * Maps three named button events to fixed sound names and passes them to the current AudioManager.
 */
#include "audio/UISound.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"

REGISTER_COMPONENT(UISound);

namespace {
void PlayNamed(const char* name) {
    // Without a manager the button stays silent; Instance is looked up at each call, so none has
    // to exist when Awake runs.
    if (AudioManager* manager = AudioManager::Instance.Get()) manager->Play(name);
}
}  // namespace

void UISound::Awake() {
    engine::AnimationEvents::Register(*this, "ClickSound", [this] { ClickSound(); });
    engine::AnimationEvents::Register(*this, "NewGameSound", [this] { NewGameSound(); });
    engine::AnimationEvents::Register(*this, "ResumeSound", [this] { ResumeSound(); });
}

void UISound::ClickSound() {
    PlayNamed("UIclick");
}
void UISound::NewGameSound() {
    PlayNamed("NewGame");
}
void UISound::ResumeSound() {
    PlayNamed("Continue");
}
