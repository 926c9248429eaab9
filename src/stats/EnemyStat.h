#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "stats/CharacterStat.h"
#include "stats/IDamaged.h"
#include "stats/LevelScaling.h"

class CharacterAudioLink;
class EnemyBehaviour;
class PlayerStat;

/// An enemy's statistics: the hit flash and notifications for the health bar, damage numbers and
/// behaviour, level scaling per kind, and the gold, experience and item dropped at death. Once its death
/// has begun, further hits change nothing (the component only goes at the end of the frame).
class EnemyStat : public CharacterStat, public IDamaged {
  public:
    EH_COMPONENT(EnemyStat)

    /// Health starts full again (after any SetLevel made by spawning) and the scene parts are found.
    void Start() override;
    /// The tick, then control given to or taken from the behaviour.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    using CharacterStat::TakeDamage;
    /// The damage rule, then the notifications, the hit flash and the damage sound. Always true.
    bool TakeDamage(float phyDamage, float magDamage) override;
    /// As the two-part form, passing isCrit on and waking the behaviour before the flash.
    bool TakeDamage(float phyDamage, float magDamage, bool isCrit) override;
    /// The damage rule and a push of bounceDirection * power on the body; no flash, no sound.
    void TakeDamage(float receivedPhyDmg, float receivedMagDmg, engine::Vec2 bounceDirection, float power);
    /// Raw damage: no protection, no truncation.
    void TakeDamage(float damage);

    /// Enemies have no resistances.
    float GetEffectResult(float intensity, EffectType type) override;
    void TakeEffectDamage(float intensity) override;
    void ModifyMovementSpeed(float intensity) override;
    void Stager() override;
    void Die() override;
    bool IsDeathStarted() const override { return _isDead; }
    /// Level scaling (spawning calls it before the enemy is first active). The base stores the level.
    virtual void SetLevel(int level);

    float HealthBonus = 0.0f;
    float DamageBonus = 0.0f;
    int gainedXP = 0;
    int gainedGold = 0;
    /// Pickups made at the enemy's position when it dies; none makes nothing.
    const engine::Template* coin = nullptr;
    const engine::Template* XPOrb = nullptr;
    engine::Event<float, bool> onReceivedDamage;
    engine::Event<> onDamaged;
    engine::Event<> onDie;

  protected:
    void ApplyScaling(int level, const LevelScaling& scaling);
    /// The adventurer's statistics, when there is an adventurer.
    static PlayerStat* FindPlayer();

    bool _hasChanged = false;
    bool _isDead = false;
    // Found on the enemy's object when first active; any of them may be absent.
    engine::Ref<engine::Rigidbody2D> _body;
    engine::Ref<engine::CapsuleCollider2D> _capsule;
    engine::Ref<engine::SpriteRenderer> _materialInfo;
    engine::MaterialPropertyBlock _collideMaterial;
    engine::Ref<EnemyBehaviour> _behaviour;
    engine::Ref<CharacterAudioLink> _audio;

  private:
    engine::Coroutine HitFlash();
    void AfterHit();

    // Calls to the engine and to the folders above (EnemyStatLinks.cpp).
    void FindSceneParts();
    bool HasBehaviour() const;
    void BehaviourStopControl();
    void BehaviourGiveControl();
    void BehaviourTrigger();
    void BehaviourStopAttack();
    void BehaviourStopMoving();
    void BehaviourStartMoving();
    void BehaviourIncreaseSpeed(float percent);
    void BehaviourDecreaseSpeed(float percent);
    void SetFlash(float value);
    void PlayDamageSound();
    void PushBody(engine::Vec2 force);
    void DropPickups();
    void SetPickupAmounts(engine::GameObject* gold, engine::GameObject* orb);
    void DropItem(int playerLevel);
    void StopBody();
};
