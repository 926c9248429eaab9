// The enemy behaviour every kind shares: the attack sequence, waking, steering, speed changes, routes,
// the outside hooks and death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemiesWorld.h"
#include "enemies/EnemyFollowPosition.h"
#include "enemies/Heading.h"
#include "enemies/SurroundPositions.h"
#include "enemies/Warrior.h"
#include "engine/core/Time.h"

using namespace enemies_test;

namespace {

class Behaviour : public EnemiesWorld {};

float Angle(engine::Vec2 from, engine::Vec2 to) {
    return engine::Vec2::SignedAngle(from, to);
}

}  // namespace

// With the defaults: a wind-up of 1.2 s, the notification, and the hit 0.5 s later.
TEST_F(Behaviour, WindUpNotifiesThenHitsHalfASecondLater) {
    Probe* player = Player({1.5f, 0});
    auto* w = Enemy<Warrior>({0, 0});
    float windUp = -1, notified = -1;
    auto sub = w->OnAttacked.Subscribe([&] { notified = engine::Time::time; });
    for (int i = 0; i < 200 && player->hits.empty(); ++i) {
        hw.Step();
        if (windUp < 0 && w->isAttack) windUp = engine::Time::time;
    }
    ASSERT_EQ(player->hits.size(), 1u);
    EXPECT_FLOAT_EQ(player->hits[0], 5.0f);
    EXPECT_NEAR(notified - windUp, 1.2f, 0.04f);
    EXPECT_NEAR(player->times[0] - notified, 0.5f, 0.04f);
    EXPECT_EQ(w->state, NPCstate::Chasing);
    EXPECT_FALSE(w->isAttack);
    EXPECT_FALSE(w->isStopped);
}

// The hit lands where the wind-up aimed: a player who left that spot is missed.
TEST_F(Behaviour, APlayerWhoStepsAwayDuringTheWindUpIsMissed) {
    Probe* player = Player({1.5f, 0});
    auto* w = Enemy<Warrior>({0, 0});
    for (int i = 0; i < 30 && !w->isAttack; ++i) hw.Step();
    ASSERT_TRUE(w->isAttack);
    EXPECT_EQ(w->_attackPosition, (engine::Vec2{2, 0}));
    player->transform().SetPosition({-1.5f, 0, 0});
    Seconds(1.8f);
    EXPECT_TRUE(player->hits.empty());
    // The next wind-up aims at where the player stands now.
    EXPECT_TRUE(w->isAttack);
    EXPECT_EQ(w->_attackPosition, (engine::Vec2{-2, 0}));
}

// A stagger in the wind-up cancels it: no hit, chasing again, and a new wind-up once in range.
TEST_F(Behaviour, AStaggerInTheWindUpCancelsTheHit) {
    Probe* player = Player({1.5f, 0});
    auto* w = Enemy<Warrior>({0, 0});
    for (int i = 0; i < 30 && !w->isAttack; ++i) hw.Step();
    Seconds(0.6f);
    w->StopEnemyAttack();
    EXPECT_EQ(w->state, NPCstate::Chasing);
    EXPECT_FALSE(w->isAttack);
    EXPECT_FALSE(w->isStopped);
    Seconds(1.2f);  // past the cancelled hit
    EXPECT_TRUE(player->hits.empty());
    EXPECT_TRUE(w->isAttack) << "a new wind-up began";
    Seconds(0.8f);
    EXPECT_EQ(player->hits.size(), 1u);
}

// Noticing: closer than detectionRange on the next physics step; a weapon hit from afar at once;
// once noticed never waiting for the player again.
TEST_F(Behaviour, AWaitingEnemyWakesWhenThePlayerComesCloserThanSevenOrHitsIt) {
    Probe* player = Player({7.0f, 0});
    auto* w = Enemy<Warrior>({0, 0});
    Seconds(0.2f);
    EXPECT_EQ(w->state, NPCstate::Waiting) << "exactly 7 is not closer than 7";
    EXPECT_TRUE(w->isStopped);
    player->transform().SetPosition({6.9f, 0, 0});
    Seconds(0.04f);
    EXPECT_EQ(w->state, NPCstate::Chasing);
    EXPECT_TRUE(w->IsTriggered());

    Probe* far = Player({10.0f, 5.0f}, "Other");
    (void)far;
    auto* sleeper = Enemy<Warrior>({0, 10}, "Sleeper");
    Seconds(0.2f);
    ASSERT_EQ(sleeper->state, NPCstate::Waiting);
    sleeper->Stats()->TakeDamage(3, 0);  // a trap: no weapon, no waking
    hw.Step();
    EXPECT_EQ(sleeper->state, NPCstate::Waiting);
    sleeper->TriggerEnemy();
    EXPECT_EQ(sleeper->state, NPCstate::Chasing);
    EXPECT_TRUE(sleeper->IsTriggered());
    EXPECT_EQ(sleeper->followPos.Get(), sleeper->target.Get());
    // A noticed enemy put back to waiting leaves it for the chase at once.
    sleeper->state = NPCstate::Waiting;
    Seconds(0.04f);
    EXPECT_EQ(sleeper->state, NPCstate::Chasing);
}

// The nine rays: which hit decides the turn from the route's heading.
TEST_F(Behaviour, SteeringTurnsByTheMeanOfTheRaysThatHit) {
    struct Case {
        std::vector<float> blocked;
        float turn;
    };
    const Case cases[] = {
        {{}, 0},          {{0}, 180},         {{-30}, -150},      {{30, 0}, -165},
        {{90, -90}, -90}, {{120, -120}, -60}, {{-60, -90}, -105},
    };
    Player({20, 20});
    for (const Case& c : cases) {
        auto* w = Enemy<Warrior>({0, 0});
        hw.Step();
        std::vector<engine::GameObject*> boxes;
        for (float a : c.blocked) boxes.push_back(Wall(heading::Rotate({0.24f, 0}, a), {0.05f, 0.05f}));
        w->nextPointDir = {1, 0};
        w->RayCastToDirection();
        const float got = Angle({1, 0}, w->direction);
        std::string blocked;
        for (float a : c.blocked) blocked += std::to_string(static_cast<int>(a)) + " ";
        if (std::abs(c.turn) == 180) {
            EXPECT_NEAR(std::abs(got), 180.0f, 0.05f) << blocked;
        } else {
            EXPECT_NEAR(got, c.turn, 0.05f) << blocked;
        }
        EXPECT_NEAR(w->direction.Magnitude(), 1.0f, 1e-4f);
        for (auto* b : boxes) engine::DestroyImmediate(b);
        engine::DestroyImmediate(&w->gameObject());
    }
}

// Slows multiply the current speed; hastes add shares of the base speed.
TEST_F(Behaviour, SpeedChangesFollowTheirOwnRules) {
    struct Step {
        float v;  // the statistics' intensity: 1 stop, 0 go, < 0 haste, else slow
        float speed;
        bool stopped;
    };
    const std::vector<std::vector<Step>> cases = {
        {{0.5f, 2, false}, {-0.5f, 4, false}},
        {{0.5f, 2, false}, {0.5f, 1, false}, {-0.5f, 3, false}, {-0.5f, 5, false}},
        {{1, 4, true}, {0, 4, false}},
    };
    for (const auto& steps : cases) {
        auto* w = Enemy<Warrior>({0, 0});
        hw.Step();
        ASSERT_FLOAT_EQ(w->BASE_SPEED, 4.0f);
        w->isStopped = false;
        for (const Step& s : steps) {
            if (s.v == 1) {
                w->StopMoving();
            } else if (s.v == 0) {
                w->StartMoving();
            } else if (s.v < 0) {
                w->IncreaseMovementSpeed(-s.v);
            } else {
                w->DecreaseMovementSpeed(s.v);
            }
            EXPECT_FLOAT_EQ(w->movementSpeed, s.speed);
            EXPECT_EQ(w->IsStopped(), s.stopped);
        }
        engine::DestroyImmediate(&w->gameObject());
    }
}

// A woken enemy routes to the player, walks the route around a wall and winds up beside them.
TEST_F(Behaviour, ItRoutesAroundAWallToThePlayer) {
    Floor();
    Wall({2.5f, 0}, {0.6f, 4});
    Probe* player = Player({5, 0});
    auto* w = Enemy<Warrior>({0, 0});
    w->attackRange = 1.0f;
    hw.Step();
    w->TriggerEnemy();
    for (int i = 0; i < 60 * 8 && w->state != NPCstate::Attacking; ++i) hw.Step();
    EXPECT_EQ(w->state, NPCstate::Attacking);
    EXPECT_TRUE(w->HasPath());
    EXPECT_LE(engine::Vec2::Distance(At(&w->gameObject()), At(&player->gameObject())), 1.05f);
}

// One request at a time; a failed route keeps the last one; no route, no walking.
TEST_F(Behaviour, RoutesAreAskedOneAtATimeAndAFailedOneIsDropped) {
    Player({5, 0});
    auto* w = Enemy<Warrior>({0, 0});
    hw.Step();
    w->TriggerEnemy();
    Seconds(1.0f);
    EXPECT_FALSE(w->HasPath()) << "no grid: no route";
    EXPECT_EQ(At(&w->gameObject()), (engine::Vec2{0, 0})) << "before the first route it does not walk";

    engine::Path good;
    good.error = false;
    good.vectorPath = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    w->OnPathComplete(good);
    w->currentPathPoint = 2;
    engine::Path bad;
    w->OnPathComplete(bad);
    EXPECT_EQ(w->Waypoints().size(), 3u);
    EXPECT_EQ(w->currentPathPoint, 2);
}

// The statistics' hooks: loss of control idles the enemy, its return resumes the chase.
TEST_F(Behaviour, LossOfControlIdlesAndItsReturnChases) {
    Player({3, 0});
    auto* w = Enemy<Warrior>({0, 0});
    Seconds(0.1f);
    w->StopMoving();
    w->DisableControll();
    Seconds(0.5f);
    EXPECT_EQ(w->state, NPCstate::IDLE);
    w->StartMoving();
    w->EnableControll();
    EXPECT_EQ(w->state, NPCstate::Chasing);
    EXPECT_EQ(w->followPos.Get(), w->target.Get());
}

// Without a player nothing is asked and the enemy waits for good.
TEST_F(Behaviour, WithoutAPlayerItWaits) {
    auto* w = Enemy<Warrior>({0, 0});
    Seconds(1.0f);
    EXPECT_EQ(w->state, NPCstate::Waiting);
    w->TriggerEnemy();
    EXPECT_EQ(w->state, NPCstate::Waiting);
    EXPECT_TRUE(w->gameObject().GetComponent<engine::Seeker>()->IsDone());
}

// Dying mid wind-up: the blow never lands and the dead enemy stops acting at once, though its
// behaviour goes only at the end of the frame.
TEST_F(Behaviour, ADeadEnemyActsNoMore) {
    Probe* player = Player({1.5f, 0});
    auto* w = Enemy<Warrior>({0, 0});
    for (int i = 0; i < 30 && !w->isAttack; ++i) hw.Step();
    ASSERT_TRUE(w->isAttack);
    engine::Ref<Warrior> ref = w;
    w->Stats()->TakeDamage(1000.0f);
    EXPECT_TRUE(w->IsDead());
    w->TriggerEnemy();
    w->EnableControll();
    hw.Step();
    EXPECT_FALSE(ref) << "the behaviour is gone";
    Seconds(2.0f);
    EXPECT_TRUE(player->hits.empty());
}

// Places around the player: the first row before the second, nearest first, a gone holder frees one.
TEST_F(Behaviour, SurroundPositionsOfferTheNearestFreePlace) {
    Probe* player = Player({0, 0});
    engine::GameObject* first = engine::GameObject::Create("First", &player->transform());
    engine::GameObject* second = engine::GameObject::Create("Second", &player->transform());
    auto place = [](engine::GameObject* row, engine::Vec2 at) {
        engine::GameObject* p = engine::GameObject::Create("P", &row->transform());
        p->transform().SetLocalPosition({at.x, at.y, 0});
        return p->AddComponent<EnemyFollowPosition>();
    };
    EnemyFollowPosition* east = place(first, {1, 0});
    EnemyFollowPosition* west = place(first, {-1, 0});
    EnemyFollowPosition* far = place(second, {3, 0});
    auto* ring = player->gameObject().AddComponent<SurroundPositions>();
    ring->_firstRow = first;
    ring->_secondRow = second;
    auto* a = Enemy<Warrior>({5, 0}, "A");
    auto* b = Enemy<Warrior>({5, 0}, "B");
    auto* c = Enemy<Warrior>({5, 0}, "C");
    hw.Step();
    EXPECT_EQ(ring->GetClosestPosition({5, 0}, a), east);
    EXPECT_EQ(ring->GetClosestPosition({5, 0}, b), west);
    EXPECT_EQ(ring->GetClosestPosition({5, 0}, c), far);
    EXPECT_EQ(ring->GetClosestPosition({5, 0}, c), nullptr);
    engine::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(ring->GetClosestPosition({5, 0}, c), east);
    EXPECT_EQ(east->curentEnemy.Get(), c);
    EXPECT_EQ(a == nullptr, false);
}

// The grid answers whether a spot may be walked to.
TEST_F(Behaviour, PositionsOnWallsAreNotAvailable) {
    Wall({2, 2}, {2, 2});
    Floor();
    EXPECT_TRUE(EnemyAI::IsPositionAvailable({-3, -3}));
    EXPECT_FALSE(EnemyAI::IsPositionAvailable({2, 2}));
}

// The statistics reach the behaviour: a weapon hit wakes, a stagger cancels the wind-up, a stun stops
// and frees, a slow halves the speed.
TEST_F(Behaviour, TheStatisticsDriveTheBehaviour) {
    Probe* player = Player({10, 0});
    auto* w = Enemy<Warrior>({0, 0});
    Seconds(0.1f);
    EnemyStat* stats = w->Stats();
    stats->TakeDamage(1, 0, true);
    EXPECT_EQ(w->state, NPCstate::Chasing) << "a weapon hit from 10 units wakes it";

    player->transform().SetPosition({1.5f, 0, 0});
    for (int i = 0; i < 30 && !w->isAttack; ++i) hw.Step();
    ASSERT_TRUE(w->isAttack);
    stats->Stager();
    EXPECT_FALSE(w->isAttack);
    Seconds(1.0f);
    EXPECT_TRUE(player->hits.empty());

    stats->AllowControll = false;
    Seconds(0.1f);
    EXPECT_EQ(w->state, NPCstate::IDLE);
    EXPECT_TRUE(w->IsStopped());
    stats->AllowControll = true;
    hw.Step();
    EXPECT_NE(w->state, NPCstate::IDLE);

    stats->ModifyMovementSpeed(0.5f);
    EXPECT_FLOAT_EQ(w->movementSpeed, 2.0f);
    stats->ModifyMovementSpeed(-0.5f);
    EXPECT_FLOAT_EQ(w->movementSpeed, 4.0f);
}
