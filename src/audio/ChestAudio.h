#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// A chest's sounds on its own channel (the object's AudioSource).
class ChestAudio : public engine::Component {
  public:
    EH_COMPONENT(ChestAudio)

    const engine::AudioClip* open_sound = nullptr;
    const engine::AudioClip* money_sound = nullptr;
    engine::Ref<engine::AudioSource> source;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    /// "Lock" from the sound table, then the chest's own opening.
    void OpenSound();
    void MoneySound();
};
