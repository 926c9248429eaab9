#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// A character's own sounds. Channel 0 plays the steps, channel 1 everything else; without channels in
/// data the object's own AudioSources are used in order.
class CharacterAudio : public engine::Component {
  public:
    EH_COMPONENT(CharacterAudio)

    enum class Type { fist = 0, mele = 1, bow = 2, magic = 3 };

    std::vector<const engine::AudioClip*> step_sounds;
    const engine::AudioClip* take_damage = nullptr;
    const engine::AudioClip* death = nullptr;
    std::vector<const engine::AudioClip*> attack;
    const engine::AudioClip* swing = nullptr;
    std::vector<const engine::AudioClip*> extraSounds;
    std::vector<engine::Ref<engine::AudioSource>> source;

    /// Collects the channels and makes the sounds callable by name from animations.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    /// One of the steps, picked at random, on channel 0.
    void StepSound();
    void DamageSound();
    void DeathSound();
    /// Fist and melee attacks have a sound; bows and magic are silent here.
    void AttackSound(Type type);
    void SwingSound();
    void PlayExtra(int number);

  private:
    engine::AudioSource* Channel(size_t index) const;
    void PlayOn(size_t channel, const engine::AudioClip* clip) const;
    void PlayFrom(const std::vector<const engine::AudioClip*>& list, int index, const char* what);
};
