/*
 * Runs a boss whose attacks are shared between the physics step and its animation clips. Attack
 * chooses a blow or a ranged attack by distance, sets isAttack and raises an event; the clips then
 * call back the operations registered in Start, which deal the damage, throw or leap, and release
 * the golem. Update counts the cooldowns down and watches the health for the single change of
 * stage. While that transformation lasts, FixedUpdate leaves out the chase and attack steps until
 * EndTransformation is called.
 */
#include "enemies/GolemBoss.h"

#include "enemies/EnemyFields.h"
#include "enemies/EnemyLayers.h"

#include <string>

#include "enemies/EnemyEvents.h"
#include "enemies/EnemyTarget.h"
#include "enemies/Heading.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldRules.h"
#include "engine/scene/Layers.h"
#include "items/FlyingObject.h"
#include "player/ScreenShakeController.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(GolemBoss);

namespace {

// A share of the health: above 0, at most 1.
struct HealthShare {
    float* target;
};

// A leap that gains less than this in a frame makes no progress.
constexpr float kLeapProgress = 0.001f;
constexpr float kLeapStallTime = 0.25f;

}  // namespace

template <>
struct engine::FieldIO<HealthShare> {
    static const char* TypeName() { return "share of the health in (0, 1]"; }
    static bool Read(const nlohmann::json& j, HealthShare& f, FieldContext& ctx) {
        float v = 0.0f;
        if (!FieldIO<float>::Read(j, v, ctx)) return false;
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well.
        if (!(v > 0.0f && v <= 1.0f)) return ctx.Fail("must be above 0 and at most 1"), false;
        *f.target = v;
        return true;
    }
    static void Write(const HealthShare& f, nlohmann::json& j, FieldContext& ctx) {
        FieldIO<float>::Write(*f.target, j, ctx);
    }
};

void GolemBoss::Fields(engine::FieldVisitor& v) {
    EnemyAI::Fields(v);
    PositiveField(v, "meleRange", meleRange);
    PositiveField(v, "rockRange", rockRange);
    PositiveField(v, "restTime", restTime);
    PositiveField(v, "RangeAttackCoolDown", RangeAttackCoolDown);
    HealthShare share{&stageTwoHealth};
    v("stageTwoHealth", share);
    PositiveField(v, "stageCharacteristicMult", stageCharacteristicMult);
    v("rock", rock);
}

GolemBoss::GolemBoss() {
    _quietStates = true;
}

void GolemBoss::Start() {
    EnemyAI::Start();
    // The first stage is where the ranged attack keeps the golem turning to the adventurer.
    _stage = BossStage::First;
    target = EnemyTarget::FindPlayer();
    followPos = target;
    state = NPCstate::Chasing;
    range_attack_time_left = RangeAttackCoolDown;
    _whatIsEnemy = engine::LayerMask::Bit(EnemyLayers::Player());
    _spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    const std::pair<const char*, void (GolemBoss::*)()> calls[] = {
        {"AttackLogic", &GolemBoss::AttackLogic},
        {"AttackStage2", &GolemBoss::AttackStage2},
        {"CreateStone", &GolemBoss::CreateStone},
        {"Jump", &GolemBoss::Jump},
        {"EndAttack", &GolemBoss::EndAttack},
        {"OnLandDamaged", &GolemBoss::OnLandDamaged},
        {"EndTransformation", &GolemBoss::EndTransformation}};
    for (const auto& [name, fn] : calls) {
        // fn is captured by copy because calls is local to Start, while the clips call back long
        // after it has returned.
        engine::AnimationEvents::Register(*this, name, std::function<void()>([this, fn] { (this->*fn)(); }));
    }
}

void GolemBoss::Update() {
    if (IsDead()) return;
    AI::Update();
    const EnemyStat* s = stats.Get();
    // With the default share of 0.7 and a maximum of 1000, the change comes at 700 or below.
    // _stageChanged keeps it from repeating, which would multiply movementSpeed again.
    if (!_stageChanged && s && s->currentHealth <= stageTwoHealth * s->maxHealth) {
        isStopped = true;
        _stage = BossStage::Second;
        movementSpeed *= stageCharacteristicMult;
        _stageChanged = true;
        _transforming = true;
        Say("stage Second");
        onStageChanged();
    }
    const float dt = engine::Time::deltaTime;
    // The last step may take a timer slightly below zero, so the tests elsewhere compare with <= 0
    // and not with zero itself.
    if (range_attack_time_left > 0.0f) range_attack_time_left -= dt;
    if (rest_time_left > 0.0f) rest_time_left -= dt;
}

void GolemBoss::FixedUpdate() {
    if (IsDead()) return;
    // A leap is moved here whatever the state is, and goes on even during the transformation.
    // Within 1.5 units of endPoint it counts as arrived.
    if (_isJump) {
        const engine::Vec2 to = endPoint - Position();
        const float d = to.Magnitude();
        if (d > 1.5f) {
            Walk(heading::Unit(to), 10.0f);
            // A wall or a body in the way would hold the leap for ever: land once it stops gaining.
            if (d < _leapBest - kLeapProgress) {
                // Progress is judged against the closest distance so far, so swaying back and
                // forth does not restart the stall clock. From a best of 5.0, reaching 4.99 counts
                // and 4.9995 does not.
                _leapBest = d;
                _leapStall = 0.0f;
            } else if ((_leapStall += engine::Time::fixedDeltaTime) >= kLeapStallTime) {
                Land();
            }
        } else {
            Land();
        }
    }
    // It stands through the transformation: the approach step of Attack would set it walking.
    if (!_transforming) {
        switch (state) {
            case NPCstate::Chasing:
                StateChasing();
                break;
            case NPCstate::Attacking:
                Attack();
                break;
            default:
                break;
        }
    }
    SayState();
}

void GolemBoss::Land() {
    // Ends the movement only. isAttack stays set, and the damage and the release come from the
    // clip through OnLandDamaged and EndAttack.
    isStopped = true;
    _isJump = false;
    Say("lands");
    onLand();
}

void GolemBoss::StateChasing() {
    if (rest_time_left > 0.0f) return;
    EnemyAI::StateChasing();
}

// Runs on each physics step while the state is Attacking, so isAttack is what keeps one attack
// from being started again before it ends.
void GolemBoss::Attack() {
    if (IsDead()) return;
    const float d = engine::Vec2::Distance(Position(), TargetPosition());
    if (d < rockRange && d <= meleRange) {
        if (!isAttack && rest_time_left <= 0.0f) {
            isStopped = true;
            isAttack = true;
            // The aim is fixed when the blow starts: DamageCircle later strikes towards this
            // point, even if the adventurer has moved on.
            endPoint = TargetPosition();
            Say("blow " + std::to_string(current_attack_index));
            onAttack(current_attack_index);
            // Counted up when the blow starts, so by the time it lands the index is already that
            // of the next one.
            current_attack_index += 1;
        }
        return;
    }
    // With the default ranges this needs a distance above 3.4 and below 12. Between 1.4 and 3.4,
    // or while the cooldown runs, control falls through to the chase below, unless an attack is
    // still under way.
    if (d > meleRange + 2.0f && d < rockRange && range_attack_time_left <= 0.0f) {
        if (isAttack || rest_time_left > 0.0f) return;
        isStopped = true;
        isAttack = true;
        Say("ranged attack");
        onRangeAttack();
        if (_stage == BossStage::First) IsRange = true;
        return;
    }
    if (!isAttack) {
        state = NPCstate::Chasing;
        isStopped = false;
        followPos = target;
    }
}

void GolemBoss::AttackLogic() {
    LandBlow(3);
}

void GolemBoss::AttackStage2() {
    LandBlow(4);
}

// With comboEnd 3, blow 1 lands with the index at 2 and the combo goes on; blow 2 lands with it at
// 3, which resets it to 1 and starts the rest. An end of 4 therefore allows three blows.
void GolemBoss::LandBlow(int comboEnd) {
    if (IsDead()) return;
    DamageCircle();
    // At or past the end: a blow whose landing never came must not carry the count past it for good.
    if (current_attack_index >= comboEnd) {
        current_attack_index = 1;
        rest_time_left = restTime;
        followPos = target;
        state = NPCstate::Chasing;
        Say("rests");
    }
    Shake(0.625f, 0.8f, 0.5f, 0.5f);
}

void GolemBoss::DamageCircle() {
    // The circle is centred about 0.83 units from the golem, towards the point aimed at.
    const engine::Vec2 centre = Position() + heading::Unit(endPoint - Position()) / 1.2f;
    HitCircle(centre, attackRadius, _whatIsEnemy.value);
}

void GolemBoss::CreateStone() {
    if (IsDead()) return;
    const engine::Vec2 dir = ToTarget();
    const engine::Vec2 at = ColliderCentre() + dir * 2.0f;
    if (rock) {
        // Without statistics the rock still flies, with zero damage.
        const float phy = stats ? stats->physicalDamage.Value() : 0.0f;
        const float mag = stats ? stats->magicDamage.Value() : 0.0f;
        FlyingObject* shot = FlyingObject::Launch(rock, at, phy, mag, dir, false, 0.0f, nullptr, true);
        // The shooter is named as the cause of what the shot does.
        if (shot) shot->source = DamageSource{"projectile", stats ? stats->characterName : std::string(TypeName())};
        Say("throws a rock");
    }
    // Done even when no rock is set, or the golem would stay stuck in its ranged attack.
    IsRange = false;
    state = NPCstate::Chasing;
    isStopped = false;
    isAttack = false;
    followPos = target;
    range_attack_time_left = RangeAttackCoolDown;
}

void GolemBoss::Jump() {
    if (IsDead()) return;
    _isJump = true;
    // Restarted at take-off, so a ranged attack cannot follow straight after the leap.
    range_attack_time_left = RangeAttackCoolDown;
    isAttack = true;
    endPoint = TargetPosition();
    const engine::Vec2 d = ToTarget();
    _dir = engine::Vec3{d.x, d.y, 0};
    // Starts from the full distance, so that the first step closer counts as progress.
    _leapBest = engine::Vec2::Distance(Position(), endPoint);
    _leapStall = 0.0f;
    Say("leaps");
}

void GolemBoss::OnLandDamaged() {
    if (IsDead()) return;
    DamageCircle();
    Shake(0.7777778f, 0.9f, 0.7f, 0.7f);
}

void GolemBoss::EndAttack() {
    if (IsDead()) return;
    // Leaves state alone: if it is still Attacking, the next physics step picks another blow or
    // goes back to the chase.
    isAttack = false;
}

void GolemBoss::EndTransformation() {
    if (IsDead()) return;
    _transforming = false;
    isStopped = false;
    state = NPCstate::Chasing;
    followPos = target;
    // A transformation that cut a blow or a throw would otherwise leave the attack running for good.
    isAttack = false;
    IsRange = false;
    Say("transformation ends");
    Shake(0.7f, 1.0f, 0.7f, 0.7f);
}

void GolemBoss::Shake(float fade, float time, float power, float rotation) {
    // The event goes out whether or not a ScreenShakeController exists; only the direct calls
    // below depend on one.
    EnemyEvents::shake()(EnemyEvents::Shake{fade, time, power, rotation});
    if (ScreenShakeController* shaker = ScreenShakeController::Instance.Get()) {
        shaker->StartShake(time, power);
        shaker->SetShake(fade, time, power, rotation * shaker->RotationMultiplier);
    }
}
