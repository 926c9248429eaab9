#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

/// Spikes that sleep `SleepTime` seconds, then stand out for `ActiveTime`, for as long as the room
/// exists. While out, whatever can be hurt and steps onto them takes `TrapDamage`, once per entry.
class FloorTrap : public engine::Component {
  public:
    EH_COMPONENT(FloorTrap)

    const engine::Sprite* ActiveSprite = nullptr;
    const engine::Sprite* SleepSprite = nullptr;
    float TrapDamage = 15.0f;
    float SleepTime = 3.0f;
    float ActiveTime = 1.0f;
    float _timeLeft = 0.0f;
    bool active = false;
    /// Its trigger area; the object's own box when unset.
    engine::Ref<engine::BoxCollider2D> damageArea;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Plays as the spikes come out (optional).
    engine::Ref<engine::AudioSource> _audioSource;

    /// Starts asleep.
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void Switch(bool on);
};
