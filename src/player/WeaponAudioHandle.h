#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class Item;
class PlayerAttack;

/// The held weapon's sounds: its start clip at an attack's start, its end clip at the end.
class WeaponAudioHandle : public engine::Component {
  public:
    EH_COMPONENT(WeaponAudioHandle)
    engine::Ref<PlayerAttack> playerAttack;
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    void OnEquipmentChanged(Item* newItem, Item* oldItem);
    const std::string& StartClip() const { return _startAudio; }
    const std::string& EndClip() const { return _endAudio; }

  private:
    void Play(const std::string& clip);
    std::string _startAudio;
    std::string _endAudio;
};
