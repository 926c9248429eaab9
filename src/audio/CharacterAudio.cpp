/*
 * Plays a character's clips when its animations raise named events. Apart from the steps, the
 * handlers lead through PlayOn to channel 1, with the list-based ones passing PlayFrom first for
 * an index check. Both channels use one-shots. Awake has to run first, as it registers the
 * handlers and fills the channel list.
 */
#include "audio/CharacterAudio.h"

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(CharacterAudio);

void CharacterAudio::Fields(engine::FieldVisitor& v) {
    v("step_sounds", step_sounds);
    v("take_damage", take_damage);
    v("death", death);
    v("attack", attack);
    v("swing", swing);
    v("extraSounds", extraSounds);
}

void CharacterAudio::Awake() {
    using engine::AnimationEvent;
    using engine::AnimationEvents;
    AnimationEvents::Register(*this, "StepSound", [this] { StepSound(); });
    AnimationEvents::Register(*this, "DamageSound", [this] { DamageSound(); });
    AnimationEvents::Register(*this, "DeathSound", [this] { DeathSound(); });
    AnimationEvents::Register(*this, "SwingSound", [this] { SwingSound(); });
    AnimationEvents::Register(*this, "AttackSound",
                              [this](const AnimationEvent& e) { AttackSound(static_cast<Type>(e.intParameter)); });
    AnimationEvents::Register(*this, "PlayExtra", [this](const AnimationEvent& e) { PlayExtra(e.intParameter); });
    // Channels set beforehand win. The handlers are registered above this return so that they
    // exist in either case.
    if (!source.empty()) return;
    for (engine::AudioSource* s : gameObject().GetComponents<engine::AudioSource>()) source.emplace_back(s);
}

// Gives null for an index past the end, so callers need just one test before playing.
engine::AudioSource* CharacterAudio::Channel(size_t index) const {
    return index < source.size() ? source[index].Get() : nullptr;
}

void CharacterAudio::PlayOn(size_t channel, const engine::AudioClip* clip) const {
    // An unset clip is treated as silence, and is tested first so that it raises no warning about
    // a missing channel.
    if (!clip) return;
    engine::AudioSource* s = Channel(channel);
    if (!s) {
        engine::Log::Warning(gameObject().name + " has no sound channel " + std::to_string(channel));
        return;
    }
    s->PlayOneShot(clip);
}

void CharacterAudio::StepSound() {
    // Unlike PlayOn, a missing channel gives no warning here, so a character without one does not
    // log at each step.
    if (step_sounds.empty() || !Channel(0)) return;
    const int pick = engine::Random::Range(0, static_cast<int>(step_sounds.size()));
    if (pick < 0 || static_cast<size_t>(pick) >= step_sounds.size()) return;
    if (const engine::AudioClip* clip = step_sounds[static_cast<size_t>(pick)]) Channel(0)->PlayOneShot(clip);
}

void CharacterAudio::DamageSound() {
    PlayOn(1, take_damage);
}

void CharacterAudio::DeathSound() {
    PlayOn(1, death);
}

void CharacterAudio::AttackSound(Type type) {
    // The list position is fixed by type: attack[0] is the fist, attack[1] the melee hit. The type
    // comes from an animation's integer, and a value other than 0 or 1 matches neither branch and
    // plays nothing.
    if (type == Type::fist) PlayFrom(attack, 0, "attack");
    else if (type == Type::mele) PlayFrom(attack, 1, "attack");
}

void CharacterAudio::SwingSound() {
    PlayOn(1, swing);
}

void CharacterAudio::PlayExtra(int number) {
    PlayFrom(extraSounds, number, "extraSounds");
}

// A number past the list is a data fault: warn with the object's name rather than read past it.
void CharacterAudio::PlayFrom(const std::vector<const engine::AudioClip*>& list, int index, const char* what) {
    // Indices count from 0: with two clips, 0 and 1 play while 2 or -1 only warns. The sign is
    // tested before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        engine::Log::Warning(gameObject().name + " has no " + what + " sound " + std::to_string(index));
        return;
    }
    PlayOn(1, list[static_cast<size_t>(index)]);
}
