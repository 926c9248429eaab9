#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Template.h"
#include "stats/IDamaged.h"

/// A box that blows up: a first hit lights a fuse that blinks every half second and burns for
/// `_timeLeft` seconds; a second hit while it burns sets it off at once. The blast hurts everything
/// hittable of `layerMask` within `Radius` (other boxes light their own fuses) and shakes the camera;
/// the box goes a little later.
class ExplosiveBox : public engine::Component, public IDamaged {
  public:
    EH_COMPONENT(ExplosiveBox)

    static constexpr float kBlinkEvery = 0.5f;
    static constexpr float kBlinkLength = 0.2f;
    static constexpr float kRemoveAfter = 1.25f;

    float Radius = 2.5f;
    /// Physical damage of the blast to each thing it reaches.
    float Damage = 50.0f;
    float ShakeTime = 0.1f, ShakePower = 1.0f;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::ParticleSystem> _sparks;
    /// The burning fuse's hiss, from the fuse's lighting to the blast (optional).
    engine::Ref<engine::AudioSource> _fuseSource;
    /// The fire ball drawn where the box stood; none draws only the particles.
    const engine::Template* blast = nullptr;
    engine::LayerMask layerMask;
    bool _isTriggered = false;
    float _timeLeft = 2.0f;
    float _blinkTime = 0.0f;
    bool _courutineStarted = false;
    engine::MaterialPropertyBlock _collideMaterial;

    /// The parts left unset are found on the object; the mask is "Enemy", "Player", "EnvObjects".
    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Any hit: lights the fuse, or sets off a burning one. The amounts do not matter.
    bool TakeDamage(float phyDamage, float magDamage) override;
    bool TakeDamage(float phyDamage, float magDamage, bool crit) override;

    bool HasExploded() const { return _courutineStarted; }

  private:
    void Hit();
    engine::Coroutine Blink();
    engine::Coroutine Explode();
};
