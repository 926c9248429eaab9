// The enemy kinds: the warrior's circle, the goblin's poison and roll, the archer's line and arrows,
// the boar's charge and the golem's combos, ranged attacks, leap and stages.
#include <gtest/gtest.h>

#include <string>

#include "EnemiesWorld.h"
#include "enemies/Archer.h"
#include "enemies/ArenaJar.h"
#include "enemies/DaddyAnimationHandler.h"
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyLayers.h"
#include "enemies/Goblin.h"
#include "enemies/GolemBoss.h"
#include "enemies/Heading.h"
#include "enemies/Kaban.h"
#include "enemies/KabanArea.h"
#include "enemies/Warrior.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "items/FlyingObject.h"
#include "stats/Effect.h"
#include "stats/GoblinStat.h"
#include "stats/PlayerStat.h"

using namespace enemies_test;

namespace {

class Kinds : public EnemiesWorld {
  protected:
    /// Runs until the enemy's wind-up has begun.
    void UntilWindUp(EnemyAI* e) {
        for (int i = 0; i < 60 && !e->isAttack; ++i) hw.Step();
        ASSERT_TRUE(e->isAttack);
    }
    static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
};

}  // namespace

// The blow hurts what has a damage interface in "Player" and "EnvObjects"; another enemy in the
// circle is spared.
TEST_F(Kinds, AWarriorsBlowHurtsThePlayerAndAJarOnly) {
    Probe* player = Player({1.4f, 0});
    Probe* jar = Jar({2.3f, 0.2f});
    auto* bystander = Enemy<Warrior>({2.2f, -0.3f}, "Bystander");
    auto* w = Enemy<Warrior>({0, 0});
    UntilWindUp(w);
    const float before = bystander->Stats()->currentHealth;
    Seconds(1.75f);
    EXPECT_EQ(player->hits.size(), 1u);
    EXPECT_EQ(jar->hits.size(), 1u);
    EXPECT_FLOAT_EQ(bystander->Stats()->currentHealth, before);
}

// The harm names the enemy's kind and name, for the run's record.
TEST_F(Kinds, AHitOnTheAdventurerNamesTheEnemy) {
    engine::GameObject* adventurer = FromTemplate("enemies/ArenaAdventurer", {1.4f, 0});
    ASSERT_NE(adventurer, nullptr);
    auto* w = Enemy<Warrior>({0, 0});
    w->Stats()->characterName = "enemy_warrior";
    std::string kind, name;
    auto sub = EnemyEvents::playerHit().Subscribe([&](std::string_view k, std::string_view n) {
        kind = k;
        name = n;
    });
    hw.Step();
    auto* stats = adventurer->GetComponent<PlayerStat>();
    const float full = stats->currentHealth;
    hw.random().Push(0.99);  // the dodge draw: a hit
    Seconds(2.0f);
    EXPECT_EQ(kind, "Warrior");
    EXPECT_EQ(name, "enemy_warrior");
    EXPECT_LT(stats->currentHealth, full);
    EXPECT_EQ(stats->LastDamageSource(), (DamageSource{"enemy", "enemy_warrior"})) << "the run's cause";
}

// One poison draw per collider caught, the jar's included; a fresh copy for each poisoned character.
TEST_F(Kinds, AGoblinDrawsThePoisonOncePerColliderCaught) {
    const auto* poison = engine::AssetDatabase::Get<Effect>("effects/goblin_poison");
    ASSERT_NE(poison, nullptr);
    Probe* player = Player({1.2f, 0});
    Probe* second = Player({1.3f, 0.3f}, "Second");
    engine::GameObject* jar = engine::GameObject::Create("Jar");
    jar->SetLayer(EnemyLayers::EnvObjects());
    jar->transform().SetPosition({1.1f, -0.3f, 0});
    jar->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    auto* breakable = jar->AddComponent<ArenaJar>();
    auto* g = Enemy<Goblin, GoblinStat>({0, 0});
    auto* stats = static_cast<GoblinStat*>(g->Stats());
    stats->PoisonChance = 0.5f;
    stats->PoisonEffect = poison;
    g->attackRange = 1.5f;
    UntilWindUp(g);
    hw.random().Push({0.1, 0.1, 0.1, 0.9});
    Seconds(1.75f);
    ASSERT_EQ(player->hits.size(), 1u);
    ASSERT_EQ(second->hits.size(), 1u);
    EXPECT_TRUE(breakable->IsBroken());
    EXPECT_EQ(hw.random().Remaining(), 1u) << "three colliders, three draws";
    ASSERT_EQ(player->EffectController.Effects().size(), 1u);
    ASSERT_EQ(second->EffectController.Effects().size(), 1u);
    EXPECT_NE(player->EffectController.Effects()[0].get(), second->EffectController.Effects()[0].get());
    EXPECT_EQ(player->EffectController.Effects()[0]->Bearer(), player);
    EXPECT_EQ(g->state, NPCstate::IDLE);
    EXPECT_TRUE(g->isAttack);
}

// A draw at or above the chance poisons nobody.
TEST_F(Kinds, AGoblinsHighDrawDoesNotPoison) {
    Probe* player = Player({1.2f, 0});
    auto* g = Enemy<Goblin, GoblinStat>({0, 0});
    auto* stats = static_cast<GoblinStat*>(g->Stats());
    stats->PoisonChance = 0.5f;
    stats->PoisonEffect = engine::AssetDatabase::Get<Effect>("effects/goblin_poison");
    g->attackRange = 1.5f;
    UntilWindUp(g);
    hw.random().Push({0.5});
    Seconds(1.75f);
    ASSERT_EQ(player->hits.size(), 1u);
    EXPECT_TRUE(player->EffectController.Effects().empty());
}

// After its blow the goblin rolls away and idles for waitTime, then chases; a stagger mid-roll
// chases at once.
TEST_F(Kinds, AGoblinRollsAwayIdlesThenChases) {
    Player({1.0f, 0});
    auto* g = Enemy<Goblin, GoblinStat>({0, 0});
    auto* body = g->gameObject().GetComponent<engine::Rigidbody2D>();
    body->SetMass(450);
    body->SetDrag(5);
    UntilWindUp(g);
    Seconds(1.75f);
    ASSERT_EQ(g->state, NPCstate::IDLE);
    Seconds(1.8f);
    EXPECT_EQ(g->state, NPCstate::IDLE) << "waitTime is 2 s";
    EXPECT_LT(At(&g->gameObject()).x, -2.0f) << "the roll carried it away from the player";
    EXPECT_GT(At(&g->gameObject()).x, -4.0f);
    Seconds(0.3f);
    EXPECT_EQ(g->state, NPCstate::Chasing);
    EXPECT_FALSE(g->isAttack);

    auto* other = Enemy<Goblin, GoblinStat>({0, 3}, "Other");
    other->_isTriggered = true;
    hw.Step();
    other->Roll({-1, 0});
    other->state = NPCstate::IDLE;
    other->isAttack = true;
    Seconds(0.5f);
    other->StopEnemyAttack();
    EXPECT_EQ(other->state, NPCstate::Chasing);
    EXPECT_FALSE(other->isAttack);
    Seconds(2.0f);
    EXPECT_NE(other->state, NPCstate::IDLE) << "the cancelled recovery does not idle it again";
}

// An archer exactly at attackRange with a wall between shoots; its arrow spares enemies.
TEST_F(Kinds, AnArcherAtExactlyItsRangeShootsThroughAWall) {
    Probe* player = Player({6, 0});
    Wall({3, 0}, {0.4f, 3});
    auto* a = Enemy<Archer>({0, 0});
    a->attackRange = 6;
    a->arrow = engine::TemplateLibrary::Get("projectiles/Arrow");
    ASSERT_NE(a->arrow, nullptr);
    hw.Step();
    a->TriggerEnemy();
    engine::Path here;
    here.error = false;
    here.vectorPath = {{0, 0, 0}};
    a->OnPathComplete(here);
    a->StopMoving();  // it holds its ground: the range stays exact
    hw.Step(3);
    EXPECT_EQ(a->state, NPCstate::Attacking);
    hw.random().Push({0, 0});  // the new spot: straight back, at the full range
    Seconds(1.8f);
    engine::GameObject* arrow = Find("Arrow(Clone)");
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(At(arrow).x, 0.9f) << "made one unit towards the player, flying to them";
    auto* shot = arrow->GetComponent<FlyingObject>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->source, (DamageSource{"projectile", a->Stats()->characterName})) << "the shooter is the cause";
    EXPECT_NE(a->state, NPCstate::Hanging) << "no grid: the new spot is not available";
    (void)player;
}

// An enemy's arrow spares the enemy it meets; the golem's rock, thrown to hurt enemies, does not.
TEST_F(Kinds, ArrowsSpareEnemiesAndRocksDoNot) {
    for (bool rock : {false, true}) {
        auto* enemy = Enemy<Warrior>({2, 0}, "InTheWay");
        const float full = enemy->Stats()->currentHealth;
        const engine::Template* t = engine::TemplateLibrary::Get(rock ? "enemies/Rock" : "projectiles/Arrow");
        ASSERT_NE(FlyingObject::Launch(t, {0.5f, 0}, 4, 0, {1, 0}, false, 0, nullptr, rock), nullptr);
        Seconds(0.6f);
        if (rock) {
            EXPECT_LT(enemy->Stats()->currentHealth, full);
        } else {
            EXPECT_FLOAT_EQ(enemy->Stats()->currentHealth, full);
        }
        engine::DestroyImmediate(&enemy->gameObject());
        hw.Step();
    }
}

class Boar : public Kinds {
  protected:
    Kaban* Make(engine::Vec2 at) {
        auto* k = Enemy<Kaban>(at, "Boar");
        k->gameObject().GetComponent<engine::Rigidbody2D>()->SetMass(150);
        k->attackRange = 4;
        k->rageSpeed = 9;
        engine::GameObject* area = engine::GameObject::Create("Area", &k->transform());
        area->SetLayer(EnemyLayers::Enemy());
        auto* c = area->AddComponent<engine::CapsuleCollider2D>();
        c->SetSize({1.0f, 0.7f});
        c->SetIsTrigger(true);
        k->_damageAreaCollider1 = c;
        k->kabanArea1 = area->AddComponent<KabanArea>();
        k->Stats()->physicalDamage.baseValue = 12;
        return k;
    }
    /// Winds up and starts the charge; the player then steps out of its line when asked.
    void UntilCharge(Kaban* k, Probe* player, bool stepAside) {
        for (int i = 0; i < 200 && !k->IsCharging(); ++i) hw.Step();
        ASSERT_TRUE(k->IsCharging());
        EXPECT_TRUE(k->_damageAreaCollider1->enabled());
        if (stepAside) player->transform().SetPosition({3, 8, 0});
    }
};

TEST_F(Boar, AChargeThatHitsThePlayerEndsAtOnceWithoutAStun) {
    Probe* player = Player({3, 0});
    Kaban* k = Make({0, 0});
    UntilCharge(k, player, false);
    for (int i = 0; i < 30 && player->hits.empty(); ++i) hw.Step();
    ASSERT_EQ(player->hits.size(), 1u);
    EXPECT_FLOAT_EQ(player->hits[0], 12.0f);
    hw.Step();
    EXPECT_FALSE(k->IsCharging());
    EXPECT_FALSE(k->_damageAreaCollider1->enabled());
    EXPECT_FALSE(k->isAttack) << "ready for the next wind-up at once";
    Seconds(2.0f);
    EXPECT_EQ(player->hits.size(), 2u) << "no stun: the next charge after one wind-up";
}

// Walls met in the first second do not count; the charge then runs out of breath after 2.2 s.
TEST_F(Boar, WallsEndTheChargeOnlyAfterItsFirstSecond) {
    struct Case {
        float wallX;
        float endsBy;  // seconds after the charge began
    };
    for (const Case c : {Case{5, 2.25f}, Case{13, 1.5f}, Case{1000, 2.25f}}) {
        Probe* player = Player({3, 0});
        Kaban* k = Make({0, 0});
        engine::GameObject* wall = Wall({c.wallX, 0}, {0.5f, 6});
        UntilCharge(k, player, true);
        Seconds(c.endsBy - 0.15f);
        EXPECT_TRUE(k->IsCharging()) << "wall at " << c.wallX;
        Seconds(0.2f);
        EXPECT_FALSE(k->IsCharging()) << "wall at " << c.wallX;
        EXPECT_TRUE(k->isStopped) << "stunned";
        EXPECT_TRUE(player->hits.empty());
        Seconds(2.6f);
        EXPECT_FALSE(k->isStopped) << "the 2.5 s stun is over";
        EXPECT_EQ(k->state == NPCstate::Chasing || k->state == NPCstate::Attacking, true);
        for (auto* go : {&player->gameObject(), &k->gameObject(), wall}) engine::DestroyImmediate(go);
        hw.Step();
    }
}

// Jars in the way are smashed and the charge goes on.
TEST_F(Boar, JarsInTheWayAreSmashed) {
    Probe* player = Player({3, 0});
    Kaban* k = Make({0, 0});
    engine::GameObject* jar = engine::GameObject::Create("Jar");
    jar->SetLayer(EnemyLayers::EnvObjects());
    jar->transform().SetPosition({5, 0, 0});
    jar->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* breakable = jar->AddComponent<ArenaJar>();
    UntilCharge(k, player, true);
    Seconds(0.8f);
    EXPECT_TRUE(breakable->IsBroken());
    EXPECT_TRUE(k->IsCharging());
    EXPECT_GT(At(&k->gameObject()).x, 5.5f);
}

// A stagger ends a charge at once (hit area off, no stun) and frees a stunned boar.
TEST_F(Boar, AStaggerEndsTheChargeAndTheStun) {
    Probe* player = Player({3, 0});
    Kaban* k = Make({0, 0});
    UntilCharge(k, player, true);
    Seconds(0.3f);
    k->StopEnemyAttack();
    EXPECT_FALSE(k->IsCharging());
    EXPECT_FALSE(k->_damageAreaCollider1->enabled());
    Seconds(3.0f);
    EXPECT_TRUE(player->hits.empty());
    EXPECT_FALSE(k->isStopped) << "no stun followed and the charge did not time out later";

    Kaban* stunned = Make({0, -6});
    stunned->_isTriggered = true;
    hw.Step();
    stunned->_isRage = true;
    stunned->EndCharge(false, nullptr, 0, 0);
    hw.Step();
    ASSERT_TRUE(stunned->isStopped);
    stunned->StopEnemyAttack();
    EXPECT_FALSE(stunned->isStopped);
    EXPECT_FALSE(stunned->isAttack);
}

class Golem : public Kinds {
  protected:
    GolemBoss* Make(engine::Vec2 at) {
        auto* g = Enemy<GolemBoss>(at, "Golem");
        g->Stats()->maxHealth = g->Stats()->currentHealth = 100;
        g->rock = engine::TemplateLibrary::Get("enemies/Rock");
        g->attackRange = g->rockRange;
        return g;
    }
    int blows = 0, ranged = 0, stages = 0, lands = 0;
    void Count(GolemBoss* g) {
        subs.push_back(g->onAttack.Subscribe([this](int) { ++blows; }));
        subs.push_back(g->onRangeAttack.Subscribe([this] { ++ranged; }));
        subs.push_back(g->onStageChanged.Subscribe([this] { ++stages; }));
        subs.push_back(g->onLand.Subscribe([this] { ++lands; }));
    }
    std::vector<engine::EventSubscription> subs;
};

// Between meleRange and meleRange + 2 the golem neither strikes nor throws: it walks closer.
TEST_F(Golem, APlayerTwoAndAHalfUnitsAwayDrawsNoRangedAttack) {
    Player({2.5f, 0});
    GolemBoss* g = Make({0, 0});
    Count(g);
    hw.Step();
    g->range_attack_time_left = 0;
    Seconds(1.0f);
    EXPECT_EQ(ranged, 0);
    EXPECT_EQ(blows, 0);
    EXPECT_FALSE(g->isStopped);
}

// Stage one: two blows, then a rest in which nothing starts; stage two: three.
TEST_F(Golem, CombosAreTwoBlowsThenThreeAfterTheChange) {
    Probe* player = Player({1.0f, 0});
    GolemBoss* g = Make({0, 0});
    Count(g);
    auto blow = [&](bool second) {
        hw.Step(3);
        second ? g->AttackStage2() : g->AttackLogic();
        g->EndAttack();
    };
    hw.Step(4);
    ASSERT_EQ(blows, 1);
    g->AttackLogic();
    g->EndAttack();
    blow(false);
    EXPECT_EQ(blows, 2);
    EXPECT_EQ(player->hits.size(), 2u);
    EXPECT_EQ(g->current_attack_index, 1);
    EXPECT_FLOAT_EQ(g->rest_time_left, g->restTime);
    Seconds(1.9f);
    EXPECT_EQ(blows, 2) << "resting";
    Seconds(0.2f);
    EXPECT_EQ(blows, 3);

    g->AttackLogic();
    g->EndAttack();
    g->Stats()->currentHealth = 60;
    hw.Step();
    EXPECT_EQ(stages, 1);
    EXPECT_EQ(g->_stage, BossStage::Second);
    g->EndTransformation();
    g->current_attack_index = 1;
    g->rest_time_left = 0;
    const int before = blows;
    hw.Step(3);
    EXPECT_EQ(blows, before + 1);
    g->AttackStage2();
    g->EndAttack();
    blow(true);
    EXPECT_EQ(g->current_attack_index, 3);
    blow(true);
    EXPECT_EQ(blows, before + 3);
    EXPECT_EQ(g->current_attack_index, 1);
    EXPECT_GT(g->rest_time_left, 0.0f);
}

// The transformation: first frame at or below 70 %, once, standing still until its end; speed doubled.
TEST_F(Golem, TheStageChangesOnceAtSeventyPercent) {
    Player({8, 0});
    GolemBoss* g = Make({0, 0});
    hw.Step();
    Count(g);
    const float speed = g->movementSpeed;
    g->Stats()->currentHealth = 70.5f;
    hw.Step();
    EXPECT_EQ(stages, 0);
    g->Stats()->currentHealth = 70.0f;
    hw.Step();
    EXPECT_EQ(stages, 1);
    EXPECT_TRUE(g->isStopped);
    EXPECT_FLOAT_EQ(g->movementSpeed, 2 * speed);
    g->Stats()->currentHealth = 20.0f;
    Seconds(1.0f);
    EXPECT_EQ(stages, 1);
    EXPECT_TRUE(g->isStopped) << "until the transformation's end";
    g->EndTransformation();
    EXPECT_FALSE(g->isStopped);
    EXPECT_FLOAT_EQ(g->movementSpeed, 2 * speed);
}

// A rock thrown at the player hurts an enemy in its way; it starts clear of the golem.
TEST_F(Golem, TheRockHurtsAnEnemyInItsWay) {
    Player({8, 0});
    auto* bystander = Enemy<Warrior>({4, 0}, "Bystander");
    GolemBoss* g = Make({0, 0});
    hw.Step();
    const float full = bystander->Stats()->currentHealth;
    g->CreateStone();
    engine::GameObject* rock = Find("Rock(Clone)");
    ASSERT_NE(rock, nullptr);
    EXPECT_NEAR(At(rock).x, 2.0f, 0.3f);
    EXPECT_FALSE(g->isAttack);
    EXPECT_FLOAT_EQ(g->range_attack_time_left, g->RangeAttackCoolDown);
    Seconds(1.0f);
    EXPECT_LT(bystander->Stats()->currentHealth, full);
}

// A stage change that cuts a throw, and blows whose landing never came, do not jam the golem.
TEST_F(Golem, ACutAttackOrAMissingLandingDoesNotJamIt) {
    Probe* player = Player({6, 0});
    GolemBoss* g = Make({0, 0});
    Count(g);
    hw.Step();
    g->range_attack_time_left = 0;
    hw.Step(3);
    ASSERT_EQ(ranged, 1);
    ASSERT_TRUE(g->isAttack);
    g->Stats()->currentHealth = 50;
    hw.Step();
    ASSERT_EQ(stages, 1);
    g->EndTransformation();  // the throw's clip was cut: no CreateStone, no EndAttack
    EXPECT_FALSE(g->isAttack);

    player->transform().SetPosition({1.0f, 0, 0});
    for (int i = 0; i < 3; ++i) {
        hw.Step(3);
        g->EndAttack();  // blows whose landing call never came
    }
    ASSERT_EQ(g->current_attack_index, 4);
    g->AttackLogic();
    EXPECT_EQ(g->current_attack_index, 1) << "the combo resets past its end too";
    EXPECT_GT(g->rest_time_left, 0.0f);
}

// A leap stopped by a wall lands after a quarter second without progress.
TEST_F(Golem, ALeapStoppedByAWallLands) {
    Player({6, 0});
    Wall({2, 0}, {0.5f, 6});
    GolemBoss* g = Make({0, 0});
    Count(g);
    hw.Step();
    g->Jump();
    Seconds(1.0f);
    EXPECT_EQ(lands, 1);
    EXPECT_FALSE(g->_isJump);
    EXPECT_LT(At(&g->gameObject()).x, 2.0f);
}

// Killed from above 70 %: no transformation; nothing the clips call acts on a dead golem.
TEST_F(Golem, ADeadGolemNeitherTransformsNorActs) {
    Probe* player = Player({1.0f, 0});
    GolemBoss* g = Make({0, 0});
    Count(g);
    hw.Step();
    g->Stats()->TakeDamage(1000.0f);
    // Until the end of the frame the behaviour is still there; clips may still call it.
    g->AttackLogic();
    g->CreateStone();
    g->Jump();
    g->Attack();
    hw.Step();
    EXPECT_EQ(stages, 0);
    EXPECT_EQ(blows, 0);
    EXPECT_TRUE(player->hits.empty());
    EXPECT_EQ(Find("Rock(Clone)"), nullptr);
}

// After a shot on an open floor the archer runs to a spot on its side of the player, then chases
// again two seconds after the shot.
TEST_F(Kinds, AnArcherRunsToANewSpotAfterItsShot) {
    Floor();
    Player({4, 0});
    auto* a = Enemy<Archer>({0, 0});
    a->attackRange = 5;
    a->arrow = engine::TemplateLibrary::Get("projectiles/Arrow");
    hw.Step();
    hw.random().Push({30, 1.0});  // turned 30 degrees, one unit short of the full range
    a->MoveRandomly();
    EXPECT_EQ(a->state, NPCstate::Hanging);
    const engine::Vec2 expected = engine::Vec2{4, 0} + heading::Rotate({-1, 0}, 30) * 4.0f;
    EXPECT_NEAR(a->followPosition.x, expected.x, 1e-4f);
    EXPECT_NEAR(a->followPosition.y, expected.y, 1e-4f);
    Seconds(2.05f);
    EXPECT_NE(a->state, NPCstate::Hanging);

    // A spot on a wall is dropped without a second draw.
    Wall(expected, {1.5f, 1.5f});
    engine::NavGrid::Active()->Scan();
    a->state = NPCstate::Chasing;
    a->transform().SetPosition({0, 0, 0});
    hw.random().Push({30, 1.0, 0.99});
    a->MoveRandomly();
    EXPECT_EQ(a->state, NPCstate::Chasing);
    EXPECT_EQ(hw.random().Remaining(), 1u);
}

// The golem's feed: blows, ranged attacks, the stage change and the landing as triggers; "Horizontal"
// only while it walks or aims a stage-one throw.
TEST_F(Kinds, TheGolemsFeedTurnsItsNotificationsIntoTriggers) {
    Player({20, 0});
    engine::GameObject* go = FromTemplate("enemies/Golem", {0, 0});
    hw.Step();
    auto* g = go->GetComponent<GolemBoss>();
    auto* animator = go->GetComponent<engine::Animator>();
    g->onAttack(1);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack1");
    g->onAttack(2);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack2");
    g->onStageChanged();
    animator->Advance(0.01f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "StageChange");

    auto* feed = go->GetComponent<DaddyAnimationHandler>();
    g->isStopped = true;
    g->direction = {-1, 0};
    feed->Feed();
    EXPECT_FLOAT_EQ(animator->GetFloat("Horizontal"), 0.0f) << "stopped: no turn";
    g->IsRange = true;
    feed->Feed();
    EXPECT_FLOAT_EQ(animator->GetFloat("Horizontal"), -1.0f) << "aiming a throw: it turns";
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
}
