#pragma once
#include <vector>

#include "abilities/Ability.h"
#include "engine/core/Vec2.h"

class CharacterStat;
class Effect;
class EnemyStat;
namespace engine {
class Collider2D;
class GameObject;
class Template;
}  // namespace engine
class PlayerOnScene;

/// An ability that can be cast from the quick bar. Casting costs nothing: the button's cooldown of
/// coolDownTime seconds is the only limit.
class ActiveAbility : public Ability {
  public:
    void Fields(engine::FieldVisitor& v) override;
    /// A negative cooldown is a load error.
    void Validate(engine::AssetCheck& check) const override;

    /// What the kind does. Without an adventurer it does nothing.
    virtual void Activate() {}

    float coolDownTime = 0.0f;
    /// Played on each cast (a name in the sound table); empty for none.
    std::string sound;

  protected:
    ActiveAbility() = default;
    /// The adventurer's handle, or null when there is none (or it is being destroyed).
    static PlayerOnScene* Adventurer();
    /// A fresh copy of `asset` handed to `target`'s controller, its intensity set when `intensity` is
    /// given; false without an asset or a target, or when the controller refused or refreshed instead.
    static bool Apply(const Effect* asset, CharacterStat* target, const float* intensity = nullptr);
    /// The enemy statistics of the collider's object, or of the body it belongs to; null for none.
    static EnemyStat* EnemyOf(engine::Collider2D& collider);
    /// The enemies with a collider on the "Enemy" layer within `radius`, nearest first, each once (an
    /// enemy with two colliders is hit once).
    std::vector<EnemyStat*> EnemiesAround(engine::Vec2 at, float radius);
    /// The "Enemy" layer into _enemyMask, as each area query needs it.
    uint32_t EnemyMask();
    /// `placed` made at the adventurer, unrotated (as its child when `attached`), gone after `lifeTime`
    /// seconds; null without a template.
    static engine::GameObject* PlaceAtAdventurer(PlayerOnScene& player, const engine::Template* placed,
                                                 float lifeTime, bool attached);
    /// The line of a placed kind: how long it stays and the burning it hands out.
    void AnnouncePlaced(float lifeTime, const Effect* burning) const;
    /// A copy of `effect` on the adventurer, and the cast's line.
    void CastOnAdventurer(const Effect* effect) const;
    /// The cast's sound and its debug line: the ability, then what the kind reports, then the cooldown.
    void Announce(const std::string& what) const;
};
