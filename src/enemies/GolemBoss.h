#pragma once
#include "enemies/BossStage.h"
#include "enemies/EnemyAI.h"
#include "engine/scene/LayerMask.h"

namespace engine {
class SpriteRenderer;
class Template;
}  // namespace engine

/// The boss: chains melee blows, throws rocks or leaps at a distant adventurer, rests after each combo,
/// and once, at stageTwoHealth of its health, turns into a faster second stage. Its animation clips
/// call back the seven operations below (blow lands, rock leaves, leap starts, attack ends, landing
/// hits, transformation ends).
class GolemBoss : public EnemyAI {
  public:
    EH_COMPONENT(GolemBoss)
    GolemBoss();
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
    void StateChasing() override;
    void Attack() override;

    // Called by the animation clips.
    void AttackLogic();
    void AttackStage2();
    void CreateStone();
    void Jump();
    void EndAttack();
    void OnLandDamaged();
    void EndTransformation();
    /// The end of a leap.
    void Land();

    float meleRange = 1.4f;
    float rockRange = 12.0f;
    float restTime = 2.0f;
    float RangeAttackCoolDown = 4.0f;
    float stageTwoHealth = 0.7f;
    float stageCharacteristicMult = 2.0f;
    const engine::Template* rock = nullptr;
    BossStage _stage = BossStage::First;
    bool _stageChanged = false;
    engine::LayerMask _whatIsEnemy;
    int current_attack_index = 1;
    float range_attack_time_left = 0.0f;
    float rest_time_left = 0.0f;
    bool _isJump = false;
    bool IsRange = false;
    engine::Vec3 _dir;
    engine::Vec2 endPoint;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Event<int> onAttack;
    engine::Event<> onRangeAttack;
    engine::Event<> onStageChanged;
    engine::Event<> onLand;

  private:
    /// A blow landing: blows of the combo counted, the rest begun once the combo is through.
    void LandBlow(int comboEnd);
    void DamageCircle();
    void Shake(float fade, float time, float power, float rotation);
    bool _transforming = false;
    float _leapBest = 0.0f;
    float _leapStall = 0.0f;
};
