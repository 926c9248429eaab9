// The statistics wired to the engine: the adventurer's animator and its death animation, the enemy's
// body, collider, hit flash and pickups, all with the shipped data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/AccountManager.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

namespace {

// Reads layer 0, the base layer, where the states named in these tests play.
std::string State(const engine::Animator& a) {
    return a.GetCurrentAnimatorStateInfo(0).name;
}

// The adventurer as its template will hold it: the animator beside the statistics, tagged "Player".
struct Adventurer {
    // Members initialize in declaration order, and the animator needs the game object, so this one
    // must stay first.
    engine::GameObject* go = engine::GameObject::Create("Adventurer");
    engine::Animator* animator = go->AddComponent<engine::Animator>();
    PlayerStat* stats = nullptr;

    Adventurer() {
        go->tag = "Player";
        const auto* controller = engine::AnimatorControllerLibrary::Instance().Find("Adventurer");
        // ASSERT_NE returns from the function and cannot be used in a constructor, so a missing
        // controller is reported and construction goes on.
        EXPECT_NE(controller, nullptr);
        animator->SetController(controller);
        // Added last, when the tag and the animator with its controller are already in place.
        stats = go->AddComponent<PlayerStat>();
        // No attribute points yet, but the attributes derive their values: 8 health.
        stats->Strength.ModifyAttribute(StatModifier(0, StatModifierType::Flat));
        stats->Agility.ModifyAttribute(StatModifier(0, StatModifierType::Flat));
        stats->Intelligence.ModifyAttribute(StatModifier(0, StatModifierType::Flat));
        stats->SetUpPlayerInfo();
    }
};

TEST(AdventurerAnimation, HitsDuringTheDeathAnimationStillEndAtTheDefeatCall) {
    engine::HeadlessWorld hw;
    Adventurer a;
    hw.Step();
    // The statistics hold their link to the animator by the time the first step is over.
    ASSERT_EQ(a.stats->animator.Get(), a.animator);
    int panelCalls = 0;
    // Counts the animation's call next to the adventurer's own OpenDiePanel, which still runs and
    // resets the time scale.
    engine::AnimationEvents::Register(*a.animator, "OpenDiePanel", [&] { ++panelCalls; });

    hw.random().Push({0.5});  // the dodge draw: a hit
    // Takes exactly the 8 health there is, so this hit starts the death.
    a.stats->TakeDamage(8, 0);
    ASSERT_TRUE(a.stats->IsDeathStarted());
    hw.Step();
    EXPECT_EQ(State(*a.animator), "Die");
    EXPECT_EQ(engine::Time::timeScale, 0.35f);

    // Enemies keep striking the body: every hit sets "Taking Dmg" again, and the death plays on.
    for (int hit = 0; hit < 20; ++hit) {
        hw.random().Push({0.5});
        EXPECT_TRUE(a.stats->TakeDamage(2, 0));
        hw.Step(10);
        EXPECT_EQ(State(*a.animator), "Die") << "after hit " << hit;
    }
    EXPECT_EQ(panelCalls, 1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);  // the adventurer's own OpenDiePanel ran

    // Waiting longer shows that the finished clip neither loops nor calls again.
    hw.StepSeconds(3.0f);
    EXPECT_EQ(panelCalls, 1);
    EXPECT_EQ(State(*a.animator), "Die");
}

TEST(AdventurerAnimation, ClipsReturnToIdleAndTheControllerNamesItsParameters) {
    engine::HeadlessWorld hw;
    Adventurer a;
    for (const char* name : {"Speed", "Roll", "isAttack", "Attack", "Taking Dmg", "Die"})
        EXPECT_TRUE(a.animator->HasParameter(name)) << name;

    // Trigger and state names differ in places, as with "Taking Dmg" and "Take Damage", so the
    // table holds both.
    struct Case {
        const char* trigger;
        const char* state;
    } cases[] = {{"Taking Dmg", "Take Damage"}, {"Roll", "Roll"}, {"isAttack", "Attack"}};
    for (const auto& c : cases) {
        a.animator->SetTrigger(c.trigger);
        // A trigger takes effect at the next step, not when it is set.
        hw.Step();
        EXPECT_EQ(State(*a.animator), c.state) << c.trigger;
        hw.StepSeconds(1.0f);
        // Each case needs the previous clip to have ended, since the next trigger is tried from
        // Idle.
        EXPECT_EQ(State(*a.animator), "Idle") << c.trigger;
    }
    // Walking depends on a value and not on a trigger.
    a.animator->SetFloat("Speed", 1.0f);
    hw.Step();
    EXPECT_EQ(State(*a.animator), "Walk");
}

TEST(PlayerStatLinks, DeathAddsRenownForKillsToTheAccount) {
    engine::HeadlessWorld hw;
    // Exists before the adventurer and the step, so that the death finds an account to credit.
    auto* account = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
    account->SetRenown(5);
    Adventurer a;
    hw.Step();
    a.stats->Kills = 12;
    hw.random().Push({0.5});
    a.stats->TakeDamage(8, 0);
    // Ten renown for each kill on top of what was there: 5 + 12 * 10 = 125. It is added within the
    // damage call, without another step.
    EXPECT_EQ(account->Renown(), 125.0f);
}

TEST(PlayerStatLinks, SignsAndLevelUpEffectComeFromTheirTemplates) {
    engine::HeadlessWorld hw;
    engine::LoadError error;
    const auto* sign = engine::TemplateLibrary::Add(
        "test/Sign", nlohmann::json::parse(R"({"name": "Sign", "components": [{"type": "WorldText"}]})"),
        error);
    const auto* effect =
        engine::TemplateLibrary::Add("test/LevelUp", nlohmann::json::parse(R"({"name": "LevelUp"})"), error);
    ASSERT_TRUE(sign && effect);
    Adventurer a;
    a.stats->textPb = sign;
    a.stats->LevelUpEffect = effect;
    a.go->transform().SetPosition(engine::Vec3{3, 4});
    hw.Step();

    a.stats->CreatePlayerSign(2.5f, engine::Color{1, 0, 0, 1}, 3.0f);
    // An instance is named after its template with "(Clone)" added, which is how the test finds
    // it.
    auto* shown = hw.world().Find("Sign(Clone)");
    ASSERT_NE(shown, nullptr);
    auto* text = shown->GetComponent<engine::WorldText>();
    EXPECT_EQ(text->text, "2.5");
    EXPECT_EQ(text->fontSize, 3.0f);
    EXPECT_EQ(text->color.r, 1.0f);
    // The sign appears beside the adventurer, not on top: (3, 4) plus an offset of (0.2, 0.5).
    EXPECT_NEAR(shown->transform().position().x, 3.2f, 1e-5f);
    EXPECT_NEAR(shown->transform().position().y, 4.5f, 1e-5f);

    a.stats->GainXP(221);  // past the first level's need
    EXPECT_EQ(a.stats->level, 2);
    auto* spawned = hw.world().Find("LevelUp(Clone)");
    ASSERT_NE(spawned, nullptr);
    // Parented to the adventurer, so the effect moves along with it.
    EXPECT_EQ(spawned->transform().parent(), &a.go->transform());
}

// An enemy as its template holds it: body, capsule, drawing on a child, pickups by template name.
engine::GameObject* MakeEnemy() {
    engine::LoadError error;
    const auto* t = engine::TemplateLibrary::Add("test/Enemy", nlohmann::json::parse(R"({
      "name": "Enemy",
      "components": [
        {"type": "Rigidbody2D"},
        {"type": "CapsuleCollider2D"},
        {"type": "EnemyStat", "fields": {"maxHealth": 20, "gainedGold": 3, "gainedXP": 7,
                                         "coin": "pickups/Coin", "XPOrb": "pickups/XPOrb"}}
      ],
      "children": [{"name": "Body", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "goblin/idle_0"}}]}]
    })"),
                                                 error);
    EXPECT_NE(t, nullptr) << error.message;
    // Null when the template did not load; callers must check before using the enemy.
    return t ? engine::Instantiate(t, engine::Vec3{2, 1}, engine::Vec3{}) : nullptr;
}

float Flash(engine::GameObject& enemy) {
    // The renderer sits on the child, hence the search through children. The -1 marks a block
    // without the value, which keeps "never set" apart from a flash that is over, 0.
    engine::MaterialPropertyBlock block;
    enemy.GetComponentInChildren<engine::SpriteRenderer>()->GetPropertyBlock(block);
    return block.GetFloat("Damaged", -1.0f);
}

TEST(EnemyStatLinks, HitsFlashTheSpriteAndPushesMoveTheBody) {
    engine::HeadlessWorld hw;
    auto* enemy = MakeEnemy();
    ASSERT_NE(enemy, nullptr);
    hw.Step();
    auto* stats = enemy->GetComponent<EnemyStat>();

    // Leaves 15 of 20 health, so the enemy survives this hit and the next and no death interferes.
    stats->TakeDamage(5, 0);
    EXPECT_EQ(Flash(*enemy), 1.0f);
    hw.StepSeconds(0.3f);
    EXPECT_EQ(Flash(*enemy), 0.0f);

    stats->TakeDamage(1, 0, engine::Vec2{1, 0}, 50);
    // Zero here is the value left by the ended flash, so any new one would show as 1.
    EXPECT_EQ(Flash(*enemy), 0.0f);  // the push form does not flash
    hw.StepSeconds(0.1f);
    // The push acts through the physics body, so it shows in the velocity after some steps.
    EXPECT_GT(enemy->GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f);
}

TEST(EnemyStatLinks, DeathStopsTheBodyAndDropsBothPickupsWhereTheEnemyFell) {
    engine::HeadlessWorld hw;
    auto* enemy = MakeEnemy();
    ASSERT_NE(enemy, nullptr);
    hw.Step();
    auto* body = enemy->GetComponent<engine::Rigidbody2D>();
    // Gives the body a speed to lose; for a resting one the check below would pass without the
    // death doing anything.
    body->SetVelocity(engine::Vec2{3, 0});

    hw.random().Push({0.9});  // the item draw: no item
    // More than the 20 health in the template, so one hit kills.
    enemy->GetComponent<EnemyStat>()->TakeDamage(30, 0);
    EXPECT_EQ(Flash(*enemy), 0.0f);  // a killing hit shows no flash
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_FALSE(enemy->GetComponent<engine::CapsuleCollider2D>()->enabled());
    for (const char* name : {"Coin(Clone)", "XPOrb(Clone)"}) {
        auto* pickup = hw.world().Find(name);
        ASSERT_NE(pickup, nullptr) << name;
        // No step has run since the velocity was set, so the enemy is still at its starting point
        // (2, 1) and both pickups must be there.
        EXPECT_EQ(pickup->transform().position().x, 2.0f);
        EXPECT_EQ(pickup->transform().position().y, 1.0f);
        // A sprite shows that the template named in the enemy's fields was found and its image
        // resolved.
        EXPECT_NE(pickup->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    }
    hw.Step();
    // The component goes away during the step, so a pointer to it kept from before would no longer
    // be valid. The game object itself can still be asked.
    EXPECT_EQ(enemy->GetComponent<EnemyStat>(), nullptr);
}

}  // namespace
