/*
 * Swings each kind of melee weapon at dummy targets in a small world and checks who was hit, for
 * how much, what the swing cost and whether it shook. StrikeWorld pins the adventurer's stats so
 * that the expected numbers can be worked out by hand, and its Sword helper gives a weapon a name,
 * a stamina cost and a hit flash. A test places its targets, calls Attack, then reads the hits
 * recorded on the dummies and the shakes recorded by the world. Random rolls have to be queued
 * before the attack that uses them up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ItemsWorld.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLibrary.h"
#include "items/ExtandedRangeMele.h"
#include "items/FlyingObject.h"
#include "items/MeleRangeWeapon.h"
#include "items/MeleeWeapon.h"
#include "items/SplashSword.h"
#include "items/VladimirSword.h"
#include "stats/Effect.h"

namespace {

using T = StatModifierType;

// An adventurer at the origin facing right with 40 physical damage, no critical hits, a strike radius
// of 0.5, plenty of every vital.
struct StrikeWorld : ItemsWorld {
    StrikeWorld() {
        for (CharacterAttribute* a :
             std::initializer_list<CharacterAttribute*>{&player->Strength, &player->Intelligence})
            a->ModifyAttribute(StatModifier(10, T::Flat));
        // The base values below are written after this call, so whatever it may set for them is
        // replaced by the fixed numbers the tests count on.
        player->SetUpPlayerInfo();
        player->physicalDamage.baseValue = 40;
        player->attackRange.baseValue = 0.5f;
        player->knockBack.baseValue = 1;
        player->pushForce.baseValue = 100;
        player->Agility.CritChance.baseValue = 0;
    }
    MeleeWeapon& Sword(MeleeWeapon& w) {
        w.itemName = "Test Blade";
        // Costs are written as changes to a vital, so -5 takes five stamina per strike.
        w.requiredStamina = -5;
        w.HitEffect = engine::TemplateLibrary::Get("fx/SlashHit");
        return w;
    }
    // Strike centre: 1/1.5 ahead of the adventurer, right.
    static constexpr float kAhead = 1.0f / 1.5f;
};

TEST(MeleeWeapon, StrikesEveryEnemyAndBreakableInTheCircleAndPaysFirst) {
    StrikeWorld w;
    MeleeWeapon sword;
    w.Sword(sword);
    // The strike centre is at x = 0.667 with radius 0.5. This dummy is 0.2 from it and the jar
    // 0.4, so both are hit. The wall is only 0.3 away and is spared for its layer, while the last
    // dummy is 2.33 away and simply out of reach.
    Dummy* near = w.Target(w.kAhead + 0.2f, 0.0f);
    Dummy* jar = w.Target(w.kAhead, 0.4f, engine::Layers::NameToLayer("EnvObjects"), true);
    Dummy* wall = w.Target(w.kAhead, -0.3f, engine::Layers::NameToLayer("Wall"));
    Dummy* far = w.Target(3.0f, 0.0f);
    const float stamina = w.player->CurrentStamina();
    sword.Attack(40, 3);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_FLOAT_EQ(near->hits[0].physical, 40);
    EXPECT_FLOAT_EQ(near->hits[0].magic, 3);
    EXPECT_FALSE(near->hits[0].crit);
    EXPECT_EQ(jar->hits.size(), 1u);
    EXPECT_TRUE(wall->hits.empty());
    EXPECT_TRUE(far->hits.empty());
    EXPECT_FLOAT_EQ(w.player->CurrentStamina(), stamina - 5);
    // Two targets were struck, yet the swing shakes once, not once per hit.
    ASSERT_EQ(w.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(w.shakes[0].time, 0.09f);
    // With the push force of 100 from StrikeWorld this comes to 0.15.
    EXPECT_FLOAT_EQ(w.shakes[0].power, 100 / 1000.0f + 0.05f);
    EXPECT_FLOAT_EQ(sword._attackPosition.x, w.kAhead);
}

TEST(MeleeWeapon, ASwingThatFindsOnlyWallsCostsButNeitherHitsNorShakes) {
    StrikeWorld w;
    MeleeWeapon sword;
    w.Sword(sword);
    // The wall stands exactly on the strike centre, so only its layer can be why it is not hit.
    Dummy* wall = w.Target(w.kAhead, 0.0f, engine::Layers::NameToLayer("Wall"));
    const float stamina = w.player->CurrentStamina();
    sword.Attack(40, 0);
    EXPECT_TRUE(wall->hits.empty());
    EXPECT_TRUE(w.shakes.empty());
    EXPECT_FLOAT_EQ(w.player->CurrentStamina(), stamina - 5);
}

TEST(MeleeWeapon, ARefusedCostStopsTheStrikeButKeepsWhatWasPaid) {
    StrikeWorld w;
    MeleeWeapon sword;
    w.Sword(sword);
    // The mana cost can be met and the stamina cost cannot. Mana is taken first and is not given
    // back when stamina is refused, so the adventurer ends 4 mana poorer without having struck.
    sword.requiredMana = -4;
    sword.requiredStamina = -1000;
    Dummy* near = w.Target(w.kAhead, 0.0f);
    const float mana = w.player->CurrentMana();
    sword.Attack(40, 0);
    EXPECT_FLOAT_EQ(w.player->CurrentMana(), mana - 4);
    EXPECT_TRUE(near->hits.empty());
    EXPECT_TRUE(w.shakes.empty());
}

TEST(MeleeWeapon, TheLockedTargetsDirectionWinsOverTheFacing) {
    StrikeWorld w;
    MeleeWeapon sword;
    w.Sword(sword);
    Dummy* above = w.Target(0.0f, w.kAhead);
    Dummy* right = w.Target(w.kAhead + 0.2f, 0.0f);
    w.locked = true;
    // Used at full length, this vector would put the centre at (0, 2), well past the dummy at
    // 0.667. Reduced to its direction, it puts the centre right on that dummy and about 1.09 from
    // the one on the right.
    w.lockDirection = engine::Vec2{0.0f, 3.0f};  // not unit: the strike uses its direction only
    sword.Attack(40, 0);
    EXPECT_EQ(above->hits.size(), 1u);
    EXPECT_TRUE(right->hits.empty());
}

TEST(MeleeWeapon, AHitFlashesAboveTheSpritePushesTheBodyAndRollsTheEffect) {
    StrikeWorld w;
    MeleeWeapon sword;
    w.Sword(sword);
    sword._effect = w.Asset<Effect>("effects/poison");  // chance 0.25
    Dummy* enemy = w.Target(w.kAhead, 0.0f, engine::Layers::NameToLayer("Enemy"), true);
    // Its drawing sits on a child.
    engine::GameObject* look = engine::GameObject::Create("Look", &enemy->transform());
    auto* sprite = look->AddComponent<engine::SpriteRenderer>();
    // The flash must be drawn one step above this, at 8, which also shows that the sprite is found
    // on the child.
    sprite->sortingOrder = 7;
    w.swingIndex = 1;
    // The rolls are used in order: 0.9 for the critical hit, then 0.1 for the effect, which
    // succeeds because it is below 0.25.
    w.headless.random().Push({0.9, 0.1});  // no critical hit; the effect roll below the chance
    sword.Attack(40, 0);
    ASSERT_EQ(enemy->EffectController.Effects().size(), 1u);
    engine::GameObject* flash = engine::GameObject::Find("SlashHit(Clone)");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetComponent<engine::SpriteRenderer>()->sortingOrder, 8);
    EXPECT_FLOAT_EQ(flash->transform().eulerAngles().z, 90.0f);
    w.headless.Step(2);
    EXPECT_GT(enemy->gameObject().GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f);

    // A missed roll adds nothing; no flash warns.
    MeleeWeapon bare;
    // This weapon never goes through Sword, so it has no hit flash. The attack must still land and
    // only log the warning.
    bare._effect = sword._effect;
    Dummy* other = w.Target(10.0f, 10.0f);
    // Places the adventurer so that the strike centre falls exactly on the new dummy at (10, 10),
    // far from the first enemy.
    w.player->transform().SetPosition(engine::Vec3{10.0f - w.kAhead, 10.0f, 0.0f});
    // The second 0.9 is above the effect's chance of 0.25, so the hit lands without adding the
    // effect.
    w.headless.random().Push({0.9, 0.9});
    bare.Attack(40, 0);
    EXPECT_EQ(other->hits.size(), 1u);
    EXPECT_TRUE(other->EffectController.Effects().empty());
    EXPECT_TRUE(w.headless.log().Contains("No Hit effect assigned to the weapon!"));
}

TEST(ExtandedRangeMele, HitsOnlyTheFirstColliderOnItsRay) {
    StrikeWorld w;
    ExtandedRangeMele spear;
    w.Sword(spear);
    // With a reach of 3 the second dummy at 2.5 is within range too, so it is spared only because
    // the first one at 1.5 stops the ray. The third is nearer than both but lies one unit off the
    // line.
    w.player->attackRange.baseValue = 3;
    Dummy* first = w.Target(1.5f, 0.0f);
    Dummy* second = w.Target(2.5f, 0.0f);
    Dummy* beside = w.Target(1.0f, 1.0f);
    spear.Attack(40, 0);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_TRUE(second->hits.empty());
    EXPECT_TRUE(beside->hits.empty());
    EXPECT_EQ(w.shakes.size(), 1u);
    EXPECT_EQ(spear.Echo(), AttackType::Melee);
}

TEST(SplashSword, ThePrimaryTakesTheBlowAndOthersNearItAThird) {
    StrikeWorld w;
    SplashSword sword;
    w.Sword(sword);
    w.player->physicalDamage.baseValue = 50;
    Dummy* primary = w.Target(w.kAhead, 0.0f, engine::Layers::NameToLayer("Enemy"), true);
    // Splash is measured around the primary target: a neighbour 0.9 from it is caught, and one 1.5
    // from it is not.
    Dummy* near = w.Target(w.kAhead + 0.9f, 0.0f, engine::Layers::NameToLayer("Enemy"), true);
    Dummy* far = w.Target(w.kAhead + 1.5f, 0.0f);
    sword.Attack(50, 7);
    ASSERT_EQ(primary->hits.size(), 1u);
    EXPECT_FLOAT_EQ(primary->hits[0].physical, 50);
    EXPECT_FLOAT_EQ(primary->hits[0].magic, 7);
    ASSERT_EQ(near->hits.size(), 1u);
    // A third of 50 is 16.67, cut down to 16. The splash carries no magic damage, although the
    // blow had 7.
    EXPECT_FLOAT_EQ(near->hits[0].physical, 16);
    EXPECT_FLOAT_EQ(near->hits[0].magic, 0);
    EXPECT_FALSE(near->hits[0].crit);
    EXPECT_TRUE(far->hits.empty());
    w.headless.Step(2);
    EXPECT_FLOAT_EQ(near->gameObject().GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f)
        << "not pushed";

    // Nothing in the circle: no hit and no shake.
    w.shakes.clear();
    w.player->transform().SetPosition(engine::Vec3{-20.0f, 0.0f, 0.0f});
    sword.Attack(50, 0);
    EXPECT_TRUE(w.shakes.empty());
}

TEST(VladimirSword, HealsAShareOfEachHit) {
    StrikeWorld w;
    VladimirSword sword;
    w.Sword(sword);
    w.Target(w.kAhead, 0.0f);
    // Makes room below the maximum, so that the heal can show in full.
    w.player->ModifyHealth(-20);
    const float health = w.player->CurrentHealth();
    sword.Attack(40, 0);
    EXPECT_FLOAT_EQ(w.player->CurrentHealth(), health + 2);  // trunc(0.05 * 40)
}

TEST(MeleRangeWeapon, BeyondItsReachItCastsForTwiceTheCost) {
    StrikeWorld w;
    MeleRangeWeapon blade;
    w.Sword(blade);
    blade.rangeProjectile = engine::TemplateLibrary::Get("projectiles/WindBlade");
    ASSERT_NE(blade.rangeProjectile, nullptr);
    // Stands inside the strike circle all along, so its empty hit list after the first attack
    // shows that the blade cast instead of swinging.
    Dummy* close = w.Target(w.kAhead, 0.0f);
    w.locked = true;
    w.lockDirection = engine::Vec2{1.0f, 0.0f};

    w.lockDistance = 2;
    const float stamina = w.player->CurrentStamina();
    blade.Attack(40, 10);
    // The usual cost of 5 is doubled to 10 for the cast.
    EXPECT_FLOAT_EQ(w.player->CurrentStamina(), stamina - 10);
    EXPECT_TRUE(close->hits.empty());
    auto* shot = engine::GameObject::Find("WindBlade(Clone)");
    ASSERT_NE(shot, nullptr);
    auto* flying = shot->GetComponent<FlyingObject>();
    // The shot carries 65% of both damages: 26 physical out of 40 and 6.5 magic out of 10.
    EXPECT_FLOAT_EQ(flying->PhysicalDamage(), 0.65f * 40);
    EXPECT_FLOAT_EQ(flying->MagicDamage(), 0.65f * 10);
    EXPECT_FLOAT_EQ(shot->transform().position().x, 1.0f);

    w.lockDistance = 1;
    blade.Attack(40, 10);
    EXPECT_EQ(close->hits.size(), 1u);
    // At a lock distance of 1 the blade swings for the plain 5, which makes 15 for the two attacks
    // together.
    EXPECT_FLOAT_EQ(w.player->CurrentStamina(), stamina - 15);
}

}  // namespace
