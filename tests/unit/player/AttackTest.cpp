#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "engine/input/Key.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerCamera.h"
#include "player/ScreenShakeController.h"

namespace {

// What the attack announced, with the game time of each.
struct AttackLog {
    std::vector<std::string> lines;
    void Watch(PlayerAttack& a) {
        a.onAttacked.Add([this](AttackType k) { lines.push_back("start " + Name(k)); });
        a.EndAttack.Add([this](AttackType k) { lines.push_back("end " + Name(k)); });
    }
    static std::string Name(AttackType k) {
        static const char* names[] = {"Melee", "Range", "Magic", "None"};
        return names[static_cast<int>(k)];
    }
};

}  // namespace

// With an attack speed of 1 a melee blow lands at 0.8 s and ends at 1.0 s; a request in between does
// nothing; a magic weapon follows the cast speed instead.
TEST(PlayerAttack, ArmedTimingFollowsTheAttackOrCastSpeed) {
    struct Case {
        AttackType kind;
        float strikeAt, endAt;
    };
    for (const Case& c : {Case{AttackType::Melee, 0.8f, 1.0f}, Case{AttackType::Magic, 1.6f, 2.0f}}) {
        PlayerWorld w;
        PlayerOnScene* p = w.Adventurer();
        p->stats->attackSpeed.baseValue = 1.0f;
        p->stats->castSpeed.baseValue = 2.0f;
        TestWeapon weapon(c.kind);
        PlayerEquipment::Changed(&weapon, nullptr);
        AttackLog log;
        log.Watch(*p->playerAttack);
        const float start = engine::Time::time;
        p->playerAttack->Attack();
        EXPECT_EQ(p->playerAttack->CurrentAttackCD(), c.endAt);
        w.Seconds(c.strikeAt * 0.5f);
        p->playerAttack->Attack();  // already running
        w.Seconds(c.strikeAt * 0.5f - 0.03f);
        EXPECT_EQ(weapon.strikes, 0);
        w.Seconds(0.06f);
        EXPECT_EQ(weapon.strikes, 1);
        EXPECT_NEAR(weapon.strikeTime - start, c.strikeAt, 0.025f);
        EXPECT_TRUE(p->playerAttack->IsAttacking());
        w.Seconds(c.endAt - c.strikeAt);
        EXPECT_FALSE(p->playerAttack->IsAttacking());
        EXPECT_EQ(log.lines, (std::vector<std::string>{"start " + AttackLog::Name(c.kind),
                                                       "end " + AttackLog::Name(c.kind)}));
        EXPECT_EQ(weapon.lastPhysical, p->stats->PhysicalDamage().Value());
    }
}

TEST(PlayerAttack, RefusedWhileStoppedOrNotAllowedOrForAWeaponThatCannotAttack) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    PlayerAttack& attack = *p->playerAttack;
    TestWeapon ring(AttackType::None, EAttackAnimationType::none);
    PlayerEquipment::Changed(&ring, nullptr);
    AttackLog log;
    log.Watch(attack);
    attack.Attack();  // a weapon whose Echo is None never attacks
    EXPECT_FALSE(attack.IsAttacking());
    TestWeapon sword;
    PlayerEquipment::Changed(&sword, &ring);
    attack.SetAttackAllowed(false);
    attack.Attack();
    p->playerMovement->StopMoving();
    attack.SetAttackAllowed(true);
    attack.Attack();
    EXPECT_FALSE(attack.IsAttacking());
    EXPECT_TRUE(log.lines.empty());
}

// 5 stamina cannot pay a 10-stamina punch: no start shows, the wait runs, nothing is hit, yet the
// attack still ends so the pose does not stick.
TEST(PlayerAttack, UnarmedWithoutStaminaShowsNoStartButEnds) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    EnemyStat* dummy = w.Dummy({0.5f, 0.1f});
    p->stats->CurrentStamina(5.0f);
    AttackLog log;
    log.Watch(*p->playerAttack);
    p->playerAttack->Attack();
    EXPECT_TRUE(log.lines.empty());
    w.Seconds(0.7f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"end None"}));
    EXPECT_FALSE(p->playerAttack->IsAttacking());
    EXPECT_EQ(dummy->CurrentHealth(), 1000.0f);
    EXPECT_EQ(p->stats->CurrentStamina(), 5.0f);
}

TEST(PlayerAttack, AFistHitsWhatIsAheadAndShakesTheScreen) {
    PlayerWorld w;
    w.Spawn("player/MainCamera", {});
    PlayerOnScene* p = w.Adventurer();
    p->playerMovement->DisablePlayerControllWithoutStopping(0.05f, {1, 0});  // face right
    w.Steps(3);
    EnemyStat* ahead = w.Dummy({0.6f, 0.0f}, "Ahead");
    EnemyStat* behind = w.Dummy({-0.6f, 0.0f}, "Behind");
    w.Steps(1);
    AttackLog log;
    log.Watch(*p->playerAttack);
    p->playerAttack->Attack();
    w.Seconds(0.65f);
    EXPECT_EQ(ahead->CurrentHealth(), 1000.0f);  // still winding up (0.675 s)
    w.Seconds(0.05f);
    EXPECT_LT(ahead->CurrentHealth(), 1000.0f);
    EXPECT_EQ(behind->CurrentHealth(), 1000.0f);
    EXPECT_EQ(p->stats->CurrentStamina(), 15.0f);
    ASSERT_NE(ScreenShakeController::Instance.Get(), nullptr);
    EXPECT_EQ(ScreenShakeController::Instance->ShakeFadeTime(), 0.6f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start None", "end None"}));
    EXPECT_TRUE(p->playerMovement->IsStopped());  // the blow's short stop
}

// Letting go of the aim during a ranged wind-up cancels the shot.
TEST(PlayerAttack, StopAttackCancelsTheStrike) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    TestWeapon bow(AttackType::Range, EAttackAnimationType::Range);
    PlayerEquipment::Changed(&bow, nullptr);
    AttackLog log;
    log.Watch(*p->playerAttack);
    p->playerAttack->Attack();
    w.Seconds(0.5f);
    p->playerAttack->StopAttack();
    w.Seconds(1.0f);
    EXPECT_EQ(bow.strikes, 0);
    EXPECT_FALSE(p->playerAttack->IsAttacking());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start Range", "end Range"}));
}

// The statistics reach the adventurer through the links its parts register.
TEST(PlayerAttack, TheStatisticsStopFreeShakeAndZoomThroughTheLinks) {
    PlayerWorld w;
    w.Spawn("player/MainCamera", {});
    PlayerOnScene* p = w.Adventurer();
    ASSERT_EQ(PlayerMovementLink::Current(), p->playerMovement.Get());
    ASSERT_EQ(PlayerAttackLink::Current(), p->playerAttack.Get());
    PlayerMovementLink::Current()->StopPlayerMovement();
    PlayerAttackLink::Current()->SetAttackAllowed(false);
    EXPECT_TRUE(p->playerMovement->IsStopped());
    EXPECT_FALSE(p->playerAttack->AllowedToAttack);
    PlayerMovementLink::Current()->StartPlayerMovement();
    PlayerAttackLink::Current()->SetAttackAllowed(true);
    EXPECT_FALSE(p->playerMovement->IsStopped());
    EXPECT_TRUE(p->playerAttack->AllowedToAttack);

    ASSERT_NE(CameraLink::Current(), nullptr);
    p->stats->TakeEffectDamage(1.0f);  // effect damage shakes
    EXPECT_GT(ScreenShakeController::Instance->ShakeTimeRemaining(), 0.0f);
    CameraLink::Current()->ZoomCameraIn();
    EXPECT_TRUE(PlayerCamera::Instance->IsDead());
    EXPECT_EQ(PlayerCamera::Instance->offset, engine::Vec3(0, 0, -3));
    EXPECT_TRUE(PlayerCamera::Instance->gameObject().GetComponent<engine::Camera>()->isZooming());

    // Kills and effects find this adventurer, past another object tagged "Player".
    engine::GameObject* decoy = engine::GameObject::Create("Decoy");
    decoy->tag = "Player";
    decoy->AddComponent<PlayerStat>();
    EXPECT_EQ(PlayerLocator::Find(), p->stats.Get());
}

// The attack pose follows the attack: "WeaponAttack" (with the weapon's kind) for weapons, "Attack" for
// the fists, from the start to the end.
TEST(AttackAnimationHandler, ThePoseLastsFromStartToEnd) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    auto* animator = p->gameObject().GetComponent<engine::Animator>();
    TestWeapon staff(AttackType::Magic, EAttackAnimationType::Range);
    PlayerEquipment::Changed(&staff, nullptr);
    p->playerAttack->Attack();
    EXPECT_TRUE(animator->GetBool("WeaponAttack"));
    EXPECT_EQ(animator->GetInteger("AttackType"), static_cast<int>(AttackType::Magic));
    w.Seconds(p->playerAttack->CurrentAttackCD() + 0.05f);
    EXPECT_FALSE(animator->GetBool("WeaponAttack"));
    PlayerEquipment::Changed(nullptr, &staff);
    w.Seconds(1.0f);
    p->playerAttack->Attack();
    EXPECT_TRUE(animator->GetBool("Attack"));
    w.Seconds(0.7f);
    EXPECT_FALSE(animator->GetBool("Attack"));
}

// A mouse press on a screen control belongs to it alone; on the world it holds the attack button.
TEST(ButtonAttack, TheMouseOnAControlDoesNotAttack) {
    PlayerWorld w;
    PlayerOnScene* p = w.Adventurer();
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* controls = w.Spawn("interface/CombatControls", {});
    w.Steps(2);
    engine::ui::EventSystem::current()->sendNavigationEvents = false;
    engine::GameObject* roll = controls->transform().Find("Safe/RollButton")
                                   ? &controls->transform().Find("Safe/RollButton")->gameObject()
                                   : nullptr;
    ASSERT_NE(roll, nullptr);
    engine::Vec2 corners[4];
    roll->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
    const engine::Vec2 onRoll = (corners[0] + corners[2]) * 0.5f;
    engine::Input::InjectMouseButton(0, true, onRoll);
    w.Steps(3);
    EXPECT_FALSE(p->playerAttack->IsAttacking());
    engine::Input::InjectMouseButton(0, false, onRoll);
    w.Steps(1);
    engine::Input::InjectMouseButton(0, true, {640, 500});
    w.Steps(3);
    EXPECT_TRUE(p->playerAttack->IsAttacking());
}
