/*
 * Registers ClickSound by name so a button can call it; without an AudioManager the click is
 * silent.
 */
#include "interface/UIButton.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"

REGISTER_COMPONENT(UIButton);

void UIButton::Awake() {
    engine::AnimationEvents::Register(*this, "ClickSound", [this] { ClickSound(); });
}

void UIButton::ClickSound() {
    if (AudioManager::Instance) AudioManager::Instance->Play("UIclick");
}
