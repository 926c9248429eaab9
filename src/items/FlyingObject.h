#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "stats/DamageSource.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

class Effect;
namespace engine {
class Template;
}

/// A projectile (arrows, bolts, spells; the enemy archers' arrows too): flies straight at `speed`,
/// stops at the first collider it touches, whatever it is, and deals its damage there. Gone 0.5 s after
/// the hit.
class FlyingObject : public engine::Component {
  public:
    EH_COMPONENT(FlyingObject)

    static constexpr float kKnockBackScale = 100.0f;
    static constexpr float kLingerTime = 0.5f;

    FlyingObject();
    ~FlyingObject() override;

    /// Takes its collider, body, sound channel and sprite.
    void Awake() override;
    /// Sets off: velocity speed × direction, the flying sound, turned to face the direction.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    /// Only the first collider counts.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Called right after creation, before the first move. `effect` is the projectile's own copy.
    void SetData(float physicalDamage, float magicDamage, engine::Vec2 direction, bool crit, float knockback,
                 std::unique_ptr<Effect> effect, bool damageEnemy);

    /// The projectile template made at `at`, unrotated, then SetData with a copy of `effect` (none for
    /// none). Null when the template is missing or holds no FlyingObject.
    static FlyingObject* Launch(const engine::Template* projectile, engine::Vec2 at, float physicalDamage,
                                float magicDamage, engine::Vec2 direction, bool crit, float knockback,
                                const Effect* effect, bool damageEnemy);

    /// What the hit names as its cause (the shooter); set by the shooter after the launch.
    DamageSource source;

    bool HasHit() const { return _hit; }
    engine::Vec2 Direction() const { return _direction; }
    float PhysicalDamage() const { return _physicalDamage; }
    float MagicDamage() const { return _magicDamage; }
    bool Crit() const { return _crit; }
    const Effect* CarriedEffect() const { return _effect.get(); }

    /// Units per second; data that is not above 0 does not load.
    float speed = 10.0f;
    const engine::Template* HitEffect = nullptr;
    const engine::Template* ExplodeEffect = nullptr;
    const engine::AudioClip* FlyingAudio = nullptr;
    const engine::AudioClip* _hitAudio = nullptr;
    engine::Ref<engine::AudioSource> _audioSource;
    float _physicalDamage = 0.0f;
    float _magicDamage = 0.0f;
    float _knockBack = 0.0f;
    bool _crit = false;
    bool _damageEnemy = false;
    engine::Ref<engine::Rigidbody2D> _rb;
    engine::Vec2 _direction;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Collider2D> _collider;

  private:
    std::unique_ptr<Effect> _effect;
    bool _hit = false;
};
