/*
 * Plays a chest's two clips as one-shots when its animations raise the events registered in Awake,
 * adding a shared sound from the AudioManager on opening.
 */
#include "audio/ChestAudio.h"

#include "audio/AudioManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(ChestAudio);

void ChestAudio::Fields(engine::FieldVisitor& v) {
    v("open_sound", open_sound);
    v("money_sound", money_sound);
}

void ChestAudio::Awake() {
    engine::AnimationEvents::Register(*this, "OpenSound", [this] { OpenSound(); });
    engine::AnimationEvents::Register(*this, "MoneySound", [this] { MoneySound(); });
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
}

void ChestAudio::OpenSound() {
    // The two sounds are checked separately, so a scene without a manager still plays the chest's
    // own clip, and a chest without a clip still plays "Lock".
    if (AudioManager* manager = AudioManager::Instance.Get()) manager->Play("Lock");
    if (engine::AudioSource* s = source.Get(); s && open_sound) s->PlayOneShot(open_sound);
}

void ChestAudio::MoneySound() {
    if (engine::AudioSource* s = source.Get(); s && money_sound) s->PlayOneShot(money_sound);
}
