#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "stats/IDamaged.h"

/// A jar that breaks at the first hit. What it holds is drawn when it is made: 1-10 gold with a chance
/// of 5 in 100, a treasure with a chance of 15 in 100. It breaks once, whatever hits it afterwards.
class Jar : public engine::Component, public IDamaged {
  public:
    EH_COMPONENT(Jar)

    static constexpr int kGoldBelowOrAt = 4;
    static constexpr int kTreasureBelowOrAt = 14;
    static constexpr float kRemoveAfter = 0.31f;

    /// The gold pickup (its Gold takes the amount).
    const engine::Template* coin = nullptr;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::AudioSource> _audioSource;
    int _gainedGold = 0;
    int _goldSpawnChance = 0;
    int _treasureSpawnChance = 0;
    engine::MaterialPropertyBlock _collideMaterial;

    /// The parts left unset are found on the object, then the three draws.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    bool TakeDamage(float phyDamage, float magDamage) override;
    bool TakeDamage(float phyDamage, float magDamage, bool crit) override;

    bool IsBroken() const { return _broken; }

  private:
    void Hit();
    engine::Coroutine Break();
    bool _broken = false;
};
