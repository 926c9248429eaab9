#include "audio/UISound.h"

#include "audio/AudioManager.h"

REGISTER_COMPONENT(UISound);

namespace {
void PlayNamed(const char* name) {
    if (AudioManager* manager = AudioManager::Instance.Get()) manager->Play(name);
}
}  // namespace

void UISound::ClickSound() {
    PlayNamed("UIclick");
}
void UISound::NewGameSound() {
    PlayNamed("NewGame");
}
void UISound::ResumeSound() {
    PlayNamed("Continue");
}
