/*
 * Hits explosive boxes and jars in an ObjectsWorld and checks what follows: fuse, blast, damage,
 * sounds, drops and removal. A first hit lights a box's fuse and a second one sets it off, so
 * tests that need a blast at once call TakeDamage twice in a row. The jar tests queue the random
 * draws beforehand, in the order in which the jar takes them, which makes the drops predictable.
 * Removal times are checked from both sides, with one look shortly before the object should go and
 * one shortly after.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ObjectsWorld.h"
#include "dungeon/ExplosiveBox.h"
#include "dungeon/Gold.h"
#include "dungeon/Jar.h"
#include "enemies/EnemyEvents.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Time.h"
#include "items/Item.h"
#include "items/ItemScene.h"

using objects_test::ObjectsWorld;
using objects_test::Target;

namespace {

// Reads the value back from the sprite's property block, where the box puts its blink; callers
// treat anything above 0.5 as lit.
float Flash(ExplosiveBox* box) {
    engine::MaterialPropertyBlock block;
    box->_sprite->GetPropertyBlock(block);
    return block.GetFloat("Damaged");
}

// Frames until the box has blown up, counting the blinks (rises of "Damaged") on the way.
std::pair<float, int> BurnUntilBlast(ObjectsWorld& w, ExplosiveBox* box, float limit = 5.0f) {
    int blinks = 0;
    // Starting from the present value keeps a flash that is already lit, such as that of the hit
    // itself, out of the count.
    float last = Flash(box);
    const float start = engine::Time::time;
    // The limit is in game time. A box that never blows up ends the loop after about 5 s, and the
    // caller's check for 2 s then fails instead of the test hanging.
    while (!box->HasExploded() && engine::Time::time - start < limit) {
        w.headless.Step();
        const float now = Flash(box);
        // Counts the rising edge alone, so a blink that stays lit for several frames counts once.
        if (now > 0.5f && last < 0.5f) ++blinks;
        last = now;
    }
    return {engine::Time::time - start, blinks};
}

TEST(ExplosiveBox, AHitLightsATwoSecondFuseThatBlinksEveryHalfSecond) {
    ObjectsWorld w;
    auto* box = w.MakeWith<ExplosiveBox>("dungeon/ExplosiveBox");
    ASSERT_NE(box, nullptr);
    w.headless.Step();
    // Zero damage still counts as a hit: the box reacts to being struck, not to the amount.
    EXPECT_TRUE(box->TakeDamage(0.0f, 0.0f));
    EXPECT_TRUE(box->_isTriggered);
    EXPECT_FLOAT_EQ(Flash(box), 1.0f);  // the blink of the hit itself
    const auto [burnt, blinks] = BurnUntilBlast(w, box);
    EXPECT_NEAR(burnt, 2.0f, 0.05f);
    EXPECT_EQ(blinks, 4);  // about 0.5, 1.0, 1.5 and 2.0 s after the hit's own (the last as it goes off)
    EXPECT_EQ(box->_sprite->sprite, nullptr);
    EXPECT_TRUE(w.heard.WasPlayed("Explosion"));
    EXPECT_EQ(w.heard.Played(), (std::vector<std::string>{"Fuse", "Explosion"}));  // the hiss, then the bang
    EXPECT_EQ(w.heard.Stopped(), std::vector<std::string>{"Fuse"});
    // The looks at about 1.2 s and 1.3 s after the blast enclose the removal at 1.25 s.
    w.Seconds(1.2f);
    EXPECT_EQ(w.Count<ExplosiveBox>(), 1);
    w.Seconds(0.1f);
    EXPECT_EQ(w.Count<ExplosiveBox>(), 0);  // gone 1.25 s after the blast
}

TEST(ExplosiveBox, ASecondHitWhileTheFuseBurnsBlowsItUpAtOnceAndLaterHitsChangeNothing) {
    ObjectsWorld w;
    auto* box = w.MakeWith<ExplosiveBox>("dungeon/ExplosiveBox");
    Target* near = w.Hittable({1.0f, 0.0f}, "Enemy");
    w.headless.Step();
    box->TakeDamage(1.0f, 0.0f, false);
    // Just 0.2 s of the 2 s fuse has burnt, so the explosion after the next hit can't come from
    // the fuse running out.
    w.Seconds(0.2f);
    EXPECT_FALSE(box->HasExploded());
    box->TakeDamage(1.0f, 0.0f);
    EXPECT_TRUE(box->HasExploded());
    // Comparing the whole list checks the number of hits and the damage together.
    EXPECT_EQ(near->hits, std::vector<float>{50.0f});
    box->TakeDamage(1.0f, 0.0f);
    w.Seconds(0.5f);
    EXPECT_EQ(near->hits.size(), 1u);  // one blast
    EXPECT_EQ(w.heard.PlayCount("Explosion"), 1);
}

TEST(ExplosiveBox, TheBlastReachesEachHittableThingOfItsLayersWithinTheRadiusOnce) {
    ObjectsWorld w;
    auto* box = w.MakeWith<ExplosiveBox>("dungeon/ExplosiveBox", {0.0f, 0.0f});
    struct Case {
        engine::Vec2 at;
        const char* layer;
        size_t hits;
    };
    // Range and layer are tested apart. At 2.75 the near edge of the circle is at 2.75 - 0.3 =
    // 2.45, inside 2.5, while at 3.0 it is at 2.7, outside. The Wall and Default targets are well
    // within range and go unhurt because of their layer.
    const std::vector<Case> cases = {
        {{2.0f, 0.0f}, "Player", 1},  {{0.0f, -2.1f}, "Enemy", 1},  {{-1.0f, 1.0f}, "EnvObjects", 1},
        {{2.75f, 0.0f}, "Enemy", 1},  // its circle of 0.3 reaches into the 2.5 radius
        {{3.0f, 0.0f}, "Enemy", 0},   {{0.5f, 0.0f}, "Wall", 0},     {{0.0f, 1.0f}, "Default", 0},
    };
    std::vector<Target*> targets;
    // Targets are made in the order of the cases, so one index serves both lists below.
    for (const Case& c : cases) targets.push_back(w.Hittable(c.at, c.layer));
    // Two colliders of one enemy in range: it is hurt once.
    targets.back()->gameObject().AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    // Its centre is about 2.12 from the box (1.5 times the root of 2), so both colliders are in
    // reach; a single hit shows that damage goes by object, not by collider.
    Target* twoColliders = w.Hittable({1.5f, 1.5f}, "Enemy");
    twoColliders->gameObject().AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    w.headless.Step();
    box->TakeDamage(0, 0);
    box->TakeDamage(0, 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(targets[i]->hits.size(), cases[i].hits) << cases[i].layer << " at " << cases[i].at.x << ", " << cases[i].at.y;
        for (float h : targets[i]->hits) EXPECT_FLOAT_EQ(h, 50.0f);
    }
    EXPECT_EQ(twoColliders->hits.size(), 1u);
    ASSERT_EQ(w.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(w.shakes[0].length, 0.1f);
    EXPECT_FLOAT_EQ(w.shakes[0].power, 1.0f);
}

TEST(ExplosiveBox, ABoxInTheBlastLightsItsOwnFuseOrGoesOffAtOnceWhenItsFuseBurns) {
    for (bool alreadyBurning : {false, true}) {
        SCOPED_TRACE(alreadyBurning ? "burning" : "idle");
        ObjectsWorld w;
        auto* first = w.MakeWith<ExplosiveBox>("dungeon/ExplosiveBox", {0.0f, 0.0f});
        auto* second = w.MakeWith<ExplosiveBox>("dungeon/ExplosiveBox", {2.0f, 0.0f});
        // The near edge is 4.2 - 0.3 = 3.9 from the first box but 2.2 from the second, so a hit
        // here proves that the second box blew up.
        Target* beyond = w.Hittable({4.2f, 0.0f}, "Enemy");  // out of the first's reach, in the second's
        auto* jar = w.MakeWith<Jar>("dungeon/Jar", {-1.5f, 0.5f});
        w.headless.Step();
        // With the fuse already lit, the first box's blast counts as the second hit on this one.
        if (alreadyBurning) second->TakeDamage(0, 0);
        first->TakeDamage(0, 0);
        first->TakeDamage(0, 0);
        EXPECT_TRUE(second->_isTriggered);
        EXPECT_TRUE(jar->IsBroken());  // the jar's own template lies where blasts reach
        // No frame passes between the hit and this check, so the chain reaction must run inside
        // the first box's TakeDamage.
        EXPECT_EQ(second->HasExploded(), alreadyBurning);
        EXPECT_EQ(beyond->hits.size(), alreadyBurning ? 1u : 0u);
        // In the burning case the second box has already gone off and there is no fuse left to
        // time.
        if (alreadyBurning) continue;
        // A fuse lit by a blast runs the same 2 s as one lit by a direct hit.
        const auto [burnt, blinks] = BurnUntilBlast(w, second);
        EXPECT_NEAR(burnt, 2.0f, 0.05f);
        EXPECT_EQ(beyond->hits.size(), 1u);
    }
}

TEST(ExplosiveBox, NamesItselfWhenItHurtsTheAdventurer) {
    ObjectsWorld w;
    auto* box = w.MakeWith<ExplosiveBox>("dungeon/ExplosiveBox");
    PlayerStat* adventurer = w.Adventurer({1.0f, 0.0f});
    // Stands on the other side at the same distance, so it takes the same blast; the single entry
    // in the list then shows that the event is for the adventurer alone.
    Target* enemy = w.Hittable({-1.0f, 0.0f}, "Enemy");
    std::vector<std::string> named;
    engine::EventSubscription heard = EnemyEvents::playerHit().Subscribe(
        [&](std::string_view kind, std::string_view key) { named.push_back(std::string(kind) + " " + std::string(key)); });
    w.headless.Step();
    const float full = adventurer->currentHealth;
    box->TakeDamage(0, 0);
    box->TakeDamage(0, 0);
    EXPECT_EQ(named, std::vector<std::string>{"blast dungeon_explosive_box"});  // the enemy is not named
    EXPECT_EQ(adventurer->LastDamageSource(), (DamageSource{"blast", "dungeon_explosive_box"}));
    EXPECT_FLOAT_EQ(adventurer->currentHealth, full - 50.0f);
    EXPECT_EQ(enemy->hits, std::vector<float>{50.0f});
}

// The first three numbers are the queued draws in the order the jar uses them, the last two the
// drops expected from them.
struct JarCase {
    int gold, goldDraw, treasureDraw;
    int coins, treasures;
};

TEST(Jar, DropsGoldAtADrawOfFourOrLessAndATreasureAtFourteenOrLess) {
    // The first two cases sit on either side of both limits: 4 and 14 still drop, 5 and 15 no
    // longer do. The other two give gold alone and a treasure alone, so the two draws are
    // independent.
    for (const JarCase c : {JarCase{7, 4, 14, 1, 1}, JarCase{3, 5, 15, 0, 0}, JarCase{10, 0, 99, 1, 0},
                            JarCase{1, 99, 0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.goldDraw) + " / " + std::to_string(c.treasureDraw));
        ObjectsWorld w;
        // Queued before the jar is made, because its gold amount is already fixed on creation, as
        // the check below shows.
        w.headless.random().Push({double(c.gold), double(c.goldDraw), double(c.treasureDraw)});
        auto* jar = w.MakeWith<Jar>("dungeon/Jar", {2.0f, 1.0f});
        ASSERT_NE(jar, nullptr);
        EXPECT_EQ(jar->_gainedGold, c.gold);
        w.headless.random().Push({0, 0, 0, 0, 0, 0});  // no hops, the first treasure
        EXPECT_TRUE(jar->TakeDamage(5.0f, 0.0f));
        EXPECT_EQ(jar->_sprite->sprite, nullptr);
        const auto coins = w.headless.world().FindObjectsOfType<Gold>();
        // Stops the test on a wrong count, so the index below can't run past an empty list.
        ASSERT_EQ(static_cast<int>(coins.size()), c.coins);
        if (c.coins) {
            EXPECT_EQ(coins[0]->GoldAmount, c.gold);
            EXPECT_FLOAT_EQ(coins[0]->transform().position().x, 2.0f);
        }
        const auto treasures = w.headless.world().FindObjectsOfType<ItemScene>();
        ASSERT_EQ(static_cast<int>(treasures.size()), c.treasures);
        if (c.treasures) {
            EXPECT_EQ(treasures[0]->GetItem()->tier, Tier::Null);
        }
        // Looks at about 0.25 s and 0.35 s enclose the removal at 0.31 s.
        w.Seconds(0.25f);
        EXPECT_EQ(w.Count<Jar>(), 1);
        w.Seconds(0.1f);
        EXPECT_EQ(w.Count<Jar>(), 0);  // gone 0.31 s after the hit
    }
}

TEST(Jar, BreaksOnceHoweverOftenItIsHit) {
    ObjectsWorld w;
    // Draws of 0 make both gold and treasure drop, so a jar that broke again would show up as
    // extra drops.
    w.headless.random().Push({6, 0, 0});
    auto* jar = w.MakeWith<Jar>("dungeon/Jar");
    w.headless.random().Push({0, 0, 0, 0, 0, 0});
    jar->TakeDamage(1.0f, 0.0f);
    // The jar's object stays for 0.31 s after breaking, so the hits at 0.1 s still reach it.
    w.Seconds(0.1f);
    jar->TakeDamage(1.0f, 0.0f, true);
    jar->TakeDamage(1.0f, 0.0f);
    EXPECT_EQ(w.headless.world().FindObjectsOfType<Gold>().size(), 1u);
    EXPECT_EQ(w.headless.world().FindObjectsOfType<ItemScene>().size(), 1u);
    EXPECT_EQ(w.heard.PlayCount("JarBreak"), 1);
    w.Seconds(0.3f);
    EXPECT_EQ(w.Count<Jar>(), 0);
}

}  // namespace
