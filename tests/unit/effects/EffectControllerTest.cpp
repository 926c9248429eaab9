/*
 * Steps a small world and checks how a character's effect controller adds, refreshes, ticks and
 * removes effects, and what these do to health, speed and control. The tests share one path: spawn
 * a character, call Begin so that its next frame brings a tick, add effects, then advance the
 * world and read the character, its recorded speed calls or the log of announcements. An effect
 * acts from its first tick, not on addition. One with N ticks acts N times and is removed on the
 * tick after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "engine/core/Ref.h"

namespace {

using Lines = std::vector<std::string>;

TEST(EffectController, ThreeTickPoisonDamagesSlowsAndGivesTheSpeedBack) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy();
    ControllerLog log;
    log.Watch(e->EffectController);
    w.Begin();

    e->EffectController.AddEffect(Poison(3, 5), e);
    EXPECT_EQ(e->currentHealth, 100.0f);  // nothing happens at addition
    EXPECT_TRUE(e->speed->calls.empty());

    w.Tick();
    EXPECT_EQ(e->currentHealth, 95.0f);
    EXPECT_FLOAT_EQ(e->speed->current, 2.4f);  // slowed from the first tick
    w.Tick(2);
    EXPECT_EQ(e->currentHealth, 85.0f);
    EXPECT_EQ(e->speed->calls, (std::vector<float>{0.4f}));  // once only
    // With its ticks at zero the effect is still listed, because removal is left to the tick that
    // finds none left.
    ASSERT_EQ(e->EffectController.Effects().size(), 1u);

    w.Tick();  // no tick left: removed, speed given back
    EXPECT_EQ(e->currentHealth, 85.0f);
    EXPECT_TRUE(e->EffectController.Effects().empty());
    EXPECT_EQ(e->speed->calls, (std::vector<float>{0.4f, -0.4f}));
    // The slow multiplies, 4 * (1 - 0.4) = 2.4, while the return adds a share of the base, 2.4 +
    // 0.4 * 4 = 4.
    EXPECT_FLOAT_EQ(e->speed->current, 4.0f);
    EXPECT_EQ(log.lines, (Lines{"+poison", "tick poison 2", "tick poison 1", "tick poison 0", "-poison"}));
}

TEST(EffectController, RefreshSetsTicksOnlyAndAnnouncesNothing) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy();
    ControllerLog log;
    log.Watch(e->EffectController);
    w.Begin();
    Effect* first = e->EffectController.AddEffect(Poison(3, 5), e);
    w.Tick(2);
    ASSERT_EQ(first->Ticks(), 1);

    // Name and type match, so the running effect gets the new tick count and is returned; the
    // intensity of 9 is dropped with the new one.
    Effect* kept = e->EffectController.AddEffect(Poison(3, 9), e);
    EXPECT_EQ(kept, first);
    EXPECT_EQ(first->Ticks(), 3);
    EXPECT_EQ(first->Intensity(), 5.0f);
    EXPECT_EQ(e->EffectController.Effects().size(), 1u);
    EXPECT_EQ(log.lines, (Lines{"+poison", "tick poison 2", "tick poison 1"}));

    // Two ticks before the refresh and three after it make five ticks of 5 damage, so 100 falls to
    // 75. The poison now has no ticks left but is still listed, which is why the bleed added below
    // makes two.
    w.Tick(3);
    EXPECT_EQ(e->currentHealth, 75.0f);                      // 5 per tick, never 9
    EXPECT_EQ(e->speed->calls, (std::vector<float>{0.4f}));  // the slow is not made again

    // Same name but another type is another effect.
    e->EffectController.AddEffect(MakeEffect(R"({"kind": "BleedEffect", "EffectName": "poison",
        "_effectType": "Bleed", "_ticks": 2})"),
                                  e);
    EXPECT_EQ(e->EffectController.Effects().size(), 2u);
}

TEST(EffectController, RemovalByTypeTakesEveryNameOfThatType) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy();
    ControllerLog log;
    log.Watch(e->EffectController);
    w.Begin();
    e->EffectController.AddEffect(Burning("shield", 5, 2), e);
    // The poison stands between the two fires, so removal by type has to skip an entry in the
    // middle and carry on.
    e->EffectController.AddEffect(Poison(5, 1), e);
    e->EffectController.AddEffect(Burning("trap", 5, 3), e);
    w.Tick();
    EXPECT_EQ(e->currentHealth, 94.0f);  // both fires burn at once
    log.lines.clear();

    e->EffectController.RemoveEffectsOfType(EffectType::Fire);
    EXPECT_EQ(log.lines, (Lines{"-shield", "-trap"}));
    ASSERT_EQ(e->EffectController.Effects().size(), 1u);
    EXPECT_EQ(e->EffectController.Effects()[0]->EffectName, "poison");
    w.Tick();
    EXPECT_EQ(e->currentHealth, 93.0f);
}

// Removing an entry during the walk over the list must not make the walk skip its neighbour: in
// the second tick "short" goes and "long", right behind it, still has to burn.
TEST(EffectController, AnExpiringEffectAndTheNextOneAreBothHandledInOneTick) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy();
    ControllerLog log;
    log.Watch(e->EffectController);
    w.Begin();
    e->EffectController.AddEffect(Burning("short", 1, 1), e);
    e->EffectController.AddEffect(Burning("long", 3, 2), e);
    e->EffectController.AddEffect(Burning("last", 0, 4), e);  // no tick at all: removed at once
    // The first tick takes 1 + 2, as "last" goes without burning. The second takes 2 from "long"
    // alone, which leaves 95.
    w.Tick();
    w.Tick();
    EXPECT_EQ(log.lines, (Lines{"+short", "+long", "+last", "tick short 0", "tick long 2", "-last", "-short",
                                "tick long 1"}));
    EXPECT_EQ(e->currentHealth, 100.0f - 1 - 2 - 2);
}

// Listeners run in the middle of the controller's walk over its effects, so the list can shrink
// and grow under it. The walk must neither touch a removed effect nor tick one that was added
// meanwhile.
TEST(EffectController, ListenersChangingTheListMidTickAreSafe) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy();
    w.Begin();
    e->EffectController.AddEffect(Burning("a", 3, 1), e);
    e->EffectController.AddEffect(Poison(3, 2), e);
    e->EffectController.AddEffect(Burning("b", 3, 4), e);
    // When "a" has ticked, a listener takes the fires away and adds a bleed: "b" must not act this tick
    // and the bleed waits for the next.
    auto token = e->EffectController.OnEffectTicksChanged.Add([&](Effect* fx) {
        if (fx->EffectName != "a") return;
        e->EffectController.RemoveEffectsOfType(EffectType::Fire);
        e->EffectController.AddEffect(Kind("BleedEffect", EffectType::Bleed, 2, R"(, "_intensity": 8)"), e);
    });
    // The poison stands between the two fires and outlives them, so it must still get its turn in
    // this tick.
    w.Tick();
    e->EffectController.OnEffectTicksChanged.Remove(token);
    EXPECT_EQ(e->currentHealth, 97.0f);  // a 1 + poison 2
    ASSERT_EQ(e->EffectController.Effects().size(), 2u);
    EXPECT_EQ(e->EffectController.Effects()[1]->EffectName, "BleedEffect");
    EXPECT_EQ(e->EffectController.Effects()[1]->Ticks(), 2);
}

// The poison's 5 damage equals the enemy's health, so the first effect of the first tick kills and
// the rest of that tick has to stop.
TEST(EffectController, AnEnemyKilledByItsFirstEffectTickLetsNothingElseAct) {
    EffectsWorld w;
    auto* player = w.Player();
    SpeedEnemy* e = w.Enemy(5);
    int hits = 0;
    e->onReceivedDamage.Add([&](float, bool) { ++hits; });
    w.Begin();
    // A Ref turns null when its object is destroyed, so these can show at the end that both
    // effects were freed.
    engine::Ref<Effect> poison = e->EffectController.AddEffect(Poison(3, 5), e);
    engine::Ref<Effect> burning = e->EffectController.AddEffect(Burning("burning", 3, 4), e);
    engine::Ref<EnemyStat> stats(e);
    // The model outlives the enemy, so its pointer is taken now, while the enemy can still be
    // read.
    SpeedModel* speed = e->speed;
    // A killing blow's effect roll comes after the hit: the dying enemy takes no new effect.
    bool lateAddRefused = false;
    e->onDie.Add([&] { lateAddRefused = e->EffectController.AddEffect(Poison(), e) == nullptr; });
    int deletes = 0;
    poison->OnDelete.Add([&] { ++deletes; });
    burning->OnDelete.Add([&] { ++deletes; });

    // One frame is enough, since Begin stopped just short of the tick.
    w.Frames(1);  // the tick: the poison kills
    EXPECT_EQ(player->Kills, 1);
    EXPECT_EQ(hits, 1);                 // the burning never acted
    EXPECT_TRUE(speed->calls.empty());  // a dead enemy is not slowed, nor given speed back
    EXPECT_EQ(deletes, 2);
    EXPECT_TRUE(lateAddRefused);
    EXPECT_EQ(poison, nullptr);  // both copies freed
    EXPECT_EQ(burning, nullptr);
    EXPECT_EQ(stats, nullptr);  // the statistics went at the end of that frame
}

TEST(EffectController, HitsCarryTheirEffectUnlessTheyKill) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy(20);
    w.Begin();
    // This hit leaves 15 of 20 health, so the poison is handed over; the hit of 30 further down
    // kills.
    e->TakeDamage(5, 0, Poison());
    EXPECT_EQ(e->EffectController.Effects().size(), 1u);
    auto burning = Burning("burning");
    // std::move is just a cast. Ownership changes hands if the callee takes the pointer, so a
    // killing hit can leave it with the caller.
    e->TakeDamage(30, 0, std::move(burning));
    EXPECT_TRUE(e->IsDeathStarted());
    EXPECT_NE(burning, nullptr);  // not taken: still the caller's
    EXPECT_TRUE(e->EffectController.Effects().empty());
}

TEST(EffectController, AnAntidoteBeforeTheFirstTickLeavesTheSpeedAlone) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player();
    w.Begin();
    // Adding and removing is done twice so that a wrong give-back would add up, by 0.4 * 4 = 1.6 a
    // time.
    p->EffectController.AddEffect(Poison(3, 1), p);
    p->EffectController.RemoveEffectsOfType(EffectType::Poison);
    p->EffectController.AddEffect(Poison(3, 1), p);
    p->EffectController.RemoveEffectsOfType(EffectType::Poison);
    w.Tick(2);
    EXPECT_TRUE(p->speed->calls.empty());
    EXPECT_FLOAT_EQ(p->speed->current, 4.0f);
    // After the first tick the antidote does give the speed back.
    p->EffectController.AddEffect(Poison(3, 1), p);
    w.Tick();
    p->EffectController.RemoveEffectsOfType(EffectType::Poison);
    EXPECT_EQ(p->speed->calls, (std::vector<float>{0.4f, -0.4f}));
}

// One way for a freeze to end. A slowDown of 1 stops the character and is undone by a call with 0,
// while 0.5 is undone by -0.5. stoppedWhileActive is read only when the freeze gets a tick.
struct FreezeCase {
    float slowDown;
    bool removedBeforeFirstTick;
    std::vector<float> calls;
    bool stoppedWhileActive;
    friend void PrintTo(const FreezeCase& c, std::ostream* os) {
        *os << "slowDown " << c.slowDown << (c.removedBeforeFirstTick ? " removed early" : "");
    }
};

class FreezeRemoval : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FreezeRemoval, UndoesOnlyWhatItDid) {
    const FreezeCase& c = GetParam();
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy();
    w.Begin();
    e->EffectController.AddEffect(
        Kind("FreezeEffect", EffectType::Freeze, 2, R"(, "_slowDown": )" + std::to_string(c.slowDown)), e);
    if (!c.removedBeforeFirstTick) {
        w.Tick();
        EXPECT_EQ(e->speed->stopped, c.stoppedWhileActive);
    }
    e->EffectController.RemoveEffectsOfType(EffectType::Freeze);
    // For 0.5 the calls take the speed from 4 to 2 and back to 4. After an early removal the list
    // is empty, as there was nothing to undo.
    EXPECT_EQ(e->speed->calls, c.calls);
    EXPECT_FALSE(e->speed->stopped);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreezeRemoval,
                         ::testing::Values(FreezeCase{1.0f, false, {1.0f, 0.0f}, true},
                                           FreezeCase{0.5f, false, {0.5f, -0.5f}, false},
                                           FreezeCase{1.0f, true, {}, false},
                                           FreezeCase{0.5f, true, {}, false}));

TEST(EffectController, StunWithholdsControlFromItsFirstTickUntilRemoval) {
    EffectsWorld w;
    SpeedEnemy* e = w.Enemy();
    w.Begin();
    e->EffectController.AddEffect(Kind("StunEffect", EffectType::Stun, 2), e);
    EXPECT_TRUE(e->AllowControll);
    // Both ticks of the stun are used up here and control is still withheld; the next tick removes
    // the stun and gives it back.
    w.Tick(2);
    EXPECT_FALSE(e->AllowControll);
    w.Tick();
    EXPECT_TRUE(e->AllowControll);

    // A stun taken away before it acted gives back no control it never took.
    e->EffectController.AddEffect(Kind("StunEffect", EffectType::Stun, 2), e);
    e->AllowControll = false;  // held by something else
    e->EffectController.RemoveEffectsOfType(EffectType::Stun);
    EXPECT_FALSE(e->AllowControll);
}

}  // namespace
