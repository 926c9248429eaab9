/*
 * Fires bows, staffs and bare projectiles in a headless world and checks what a shot costs, what
 * it carries and what happens when it meets something. ShotWorld fixes the adventurer's numbers so
 * that damage can be compared exactly. A test either calls Attack on a weapon asset or launches a
 * projectile directly, then steps frames, since flight, hits and removal need time to pass.
 * Projectiles fired by a weapon are found again by their clone name, and random draws are pushed
 * before the steps that use them. The last test checks the layers and templates that the flights
 * depend on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ItemsWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/TestPaths.h"
#include "items/FlyingObject.h"
#include "items/MagicWeapon.h"
#include "items/RangeWeapon.h"
#include "stats/Effect.h"

namespace {

using T = StatModifierType;

// An adventurer at the origin facing up with 12 physical damage and no critical hits.
struct ShotWorld : ItemsWorld {
    // With a critical chance of 0 the damage stays at the numbers passed in. The facing has length
    // 2 on purpose: the arrow must still start one unit away and report a direction of length 1,
    // which shows that the facing is normalised.
    ShotWorld() {
        player->Intelligence.ModifyAttribute(StatModifier(10, T::Flat));
        player->Agility.ModifyAttribute(StatModifier(10, T::Flat));
        player->SetUpPlayerInfo();
        player->physicalDamage.baseValue = 12;
        player->knockBack.baseValue = 2;
        player->Agility.CritChance.baseValue = 0;
        facing = engine::Vec2{0.0f, 2.0f};
    }
    // Steps frames until the projectile hits (at most two seconds); false when it never did.
    bool UntilHit(FlyingObject* shot) {
        // HasHit is asked before each step, so the loop ends in the frame of the hit, while the
        // projectile still exists; it is removed about half a second later. At 60 frames a second,
        // 120 steps are the two seconds.
        for (int i = 0; i < 120 && !shot->HasHit(); ++i) headless.Step();
        return shot->HasHit();
    }
    // Null stands for two cases: no object of that name, or one without a FlyingObject. Tests use
    // it both to fetch a projectile and to show that it is gone.
    FlyingObject* Only(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<FlyingObject>() : nullptr;
    }
};

TEST(RangeWeapon, LoosesAnArrowAlongTheFacingAndPays) {
    ShotWorld w;
    auto* bow = w.Asset<RangeWeapon>("items/weapons/ShortBow");
    EXPECT_EQ(bow->EquipmentType(), EquipmentType::Weapon);
    const float stamina = w.player->CurrentStamina();
    bow->Attack(12, 3);
    // The cost is added, not subtracted, so the asset stores it as a signed change: a price of two
    // would be -2.
    EXPECT_FLOAT_EQ(w.player->CurrentStamina(), stamina + static_cast<float>(bow->requiredStamina));
    FlyingObject* arrow = w.Only("Arrow(Clone)");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->transform().position().y, 1.0f);  // collider centre + the unit direction
    EXPECT_FLOAT_EQ(arrow->Direction().y, 1.0f);
    EXPECT_FLOAT_EQ(arrow->PhysicalDamage(), 12);
    EXPECT_FLOAT_EQ(arrow->MagicDamage(), 3);
    EXPECT_TRUE(arrow->_damageEnemy);
    // The 2 is the knockBack base value set in ShotWorld; Attack itself is passed only the two
    // damages.
    EXPECT_FLOAT_EQ(arrow->_knockBack, 2);
    w.headless.Step(2);
    // The angle follows from the flight direction: straight up, (0, 1), is 90 degrees from the x
    // axis. It is read after two frames, not right after the launch.
    EXPECT_FLOAT_EQ(arrow->transform().eulerAngles().z, 90.0f);
    EXPECT_GT(arrow->transform().position().y, 1.0f);
}

TEST(RangeWeapon, FacingNowhereFiresNothingAndCostsNothing) {
    ShotWorld w;
    // A zero vector has no direction to fly in, so the attack must end before it takes stamina or
    // creates an arrow.
    w.facing = engine::Vec2{};
    auto* bow = w.Asset<RangeWeapon>("items/weapons/ShortBow");
    const float stamina = w.player->CurrentStamina();
    bow->Attack(12, 0);
    EXPECT_FLOAT_EQ(w.player->CurrentStamina(), stamina);
    EXPECT_EQ(w.Only("Arrow(Clone)"), nullptr);
}

TEST(MagicWeapon, ASpellCarriesTheMagicAsItsPhysicalPartAndTheMagicalCritical) {
    ShotWorld w;
    auto* staff = w.Asset<MagicWeapon>("items/weapons/DeathStaff");
    EXPECT_EQ(staff->EquipmentType(), EquipmentType::Weapon);
    const float mana = w.player->CurrentMana(), health = w.player->CurrentHealth();
    // The arguments arrive crosswise: the 5 passed second becomes the spell's physical part, and
    // its magic part is 12. For the bow above, 12 stays physical and 3 stays magic.
    staff->Attack(12, 5);
    EXPECT_FLOAT_EQ(w.player->CurrentMana(), mana + static_cast<float>(staff->requiredMana));
    // A staff can charge health besides mana, and both are signed changes like the bow's stamina.
    EXPECT_FLOAT_EQ(w.player->CurrentHealth(), health + static_cast<float>(staff->requiredHealth));
    FlyingObject* spell = w.Only("DeathSpell(Clone)");
    ASSERT_NE(spell, nullptr);
    EXPECT_FLOAT_EQ(spell->PhysicalDamage(), 5);
    EXPECT_FLOAT_EQ(spell->MagicDamage(), 12);
    // Checked first because a null effect would also differ from the staff's own and let the next
    // line pass.
    ASSERT_NE(spell->CarriedEffect(), nullptr);
    EXPECT_NE(spell->CarriedEffect(), staff->_effect) << "its own copy";
}

TEST(FlyingObject, StopsAtTheFirstColliderAndDealsItsDamageThere) {
    ShotWorld w;
    Dummy* first = w.Target(0.0f, 3.0f, engine::Layers::NameToLayer("Enemy"), true);
    // Only 0.3 behind the first target, so an arrow that flew on after its hit would soon reach
    // this one too.
    Dummy* behind = w.Target(0.0f, 3.3f, engine::Layers::NameToLayer("Enemy"), true);
    w.Asset<RangeWeapon>("items/weapons/ShortBow")->Attack(12, 0);
    FlyingObject* arrow = w.Only("Arrow(Clone)");
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(w.UntilHit(arrow));
    // Two more frames give a repeated hit, or one on the second target, the chance to show.
    w.headless.Step(2);
    ASSERT_EQ(first->hits.size(), 1u);
    EXPECT_FLOAT_EQ(first->hits[0].physical, 12);
    EXPECT_TRUE(behind->hits.empty());
    // The arrow flies upwards, so the knock-back has to push the target towards positive y.
    EXPECT_GT(first->gameObject().GetComponent<engine::Rigidbody2D>()->velocity().y, 0.0f);
    EXPECT_NE(engine::GameObject::Find("ArrowImpact(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Hit(Clone)"), nullptr);
    // Two frames and 0.4 s make about 0.43 s since the hit, so the arrow is still there; the
    // further 0.15 s brings it to about 0.58 s, past the half second.
    w.headless.StepSeconds(0.4f);
    EXPECT_NE(w.Only("Arrow(Clone)"), nullptr);
    w.headless.StepSeconds(0.15f);
    EXPECT_EQ(w.Only("Arrow(Clone)"), nullptr) << "gone half a second after the hit";
}

TEST(FlyingObject, AnEnemyArrowStopsAtAnotherEnemyWithoutHurtingIt) {
    ShotWorld w;
    Dummy* ally = w.Target(0.0f, 3.0f, engine::Layers::NameToLayer("Enemy"), true);
    ally->gameObject().tag = "Enemy";
    const engine::Template* arrowTemplate = engine::TemplateLibrary::Get("projectiles/Arrow");
    // The last argument decides whether enemies are hurt: false here, true in the poison test
    // below, where the enemy does take the hit.
    FlyingObject* arrow = FlyingObject::Launch(arrowTemplate, engine::Vec2{0.0f, 1.0f}, 8, 0,
                                               engine::Vec2{0.0f, 1.0f}, false, 1, nullptr, false);
    ASSERT_NE(arrow, nullptr);
    // The hit counts although no damage is dealt: the arrow stops at the ally and then goes after
    // the same half second.
    ASSERT_TRUE(w.UntilHit(arrow));
    EXPECT_TRUE(ally->hits.empty());
    w.headless.StepSeconds(0.55f);
    EXPECT_EQ(w.Only("Arrow(Clone)"), nullptr);
}

TEST(FlyingObject, AnEnemyArrowHurtsTheAdventurer) {
    ShotWorld v;
    const engine::Template* arrowTemplate = engine::TemplateLibrary::Get("projectiles/Arrow");
    v.player->transform().SetPosition(engine::Vec3{0.0f, 3.0f, 0.0f});
    const float health = v.player->CurrentHealth();
    FlyingObject* arrow = FlyingObject::Launch(arrowTemplate, engine::Vec2{0.0f, 1.0f}, 8, 0,
                                               engine::Vec2{0.0f, 1.0f}, false, 0, nullptr, false);
    ASSERT_NE(arrow, nullptr);
    // Set after the launch but before any frame is stepped, so the source is in place when the
    // arrow strikes.
    arrow->source = DamageSource{"projectile", "enemy_archer"};
    v.headless.random().Push({0.99});  // no dodge
    v.headless.StepSeconds(0.3f);
    EXPECT_LT(v.player->CurrentHealth(), health);
    EXPECT_EQ(v.player->LastDamageSource(), (DamageSource{"projectile", "enemy_archer"}));
}

TEST(FlyingObject, WithoutAHitFlashItNeverAppliesItsEffect) {
    ShotWorld w;
    const Effect* poison = w.Asset<Effect>("effects/poison");
    engine::LoadError error;
    // Sets nothing but a speed on FlyingObject, so this projectile names no hit flash.
    const engine::Template* plain = engine::TemplateLibrary::Add(
        "test/PlainBolt",
        nlohmann::json::parse(R"({"name": "PlainBolt", "layer": "Projectile", "components": [
            {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.1, "isTrigger": true}},
            {"type": "FlyingObject", "fields": {"speed": 10}}]})"),
        error);
    ASSERT_NE(plain, nullptr) << error.ToString();
    // The shipped arrow is the counterpart: with the same poison and the same rolls it leaves one
    // effect. The zero for the plain bolt therefore comes from the missing flash and not from a
    // failed roll.
    for (const engine::Template* shot : {plain, engine::TemplateLibrary::Get("projectiles/Arrow")}) {
        Dummy* target = w.Target(5.0f, 0.0f, engine::Layers::NameToLayer("Enemy"), true);
        // Starts one unit from the target; at the bolt's speed of 10 that takes 0.1 s at most,
        // well within the 0.3 s stepped below.
        FlyingObject::Launch(shot, engine::Vec2{4.0f, 0.0f}, 5, 0, engine::Vec2{1.0f, 0.0f}, false, 0, poison,
                             true);
        w.headless.random().Push({0.0, 0.0, 0.0});  // every roll succeeds
        w.headless.StepSeconds(0.3f);
        ASSERT_EQ(target->hits.size(), 1u) << shot->name();
        EXPECT_EQ(target->EffectController.Effects().size(), shot == plain ? 0u : 1u) << shot->name();
        // The next pass puts its target on the same spot, so this one has to go first; the step
        // lets the destruction take effect.
        engine::Destroy(&target->gameObject());
        w.headless.Step();
    }
}

TEST(FlyingObject, ProjectilesMeetOnlyWallsCharactersAndBreakables) {
    ShotWorld w;
    const int projectile = engine::Layers::NameToLayer("Projectile");
    // An unknown layer name would give a negative index, which must not go into the collision
    // lookup.
    ASSERT_GE(projectile, 0);
    // Goes through all 32 layers and checks both answers, so a layer that starts to collide with
    // projectiles fails here just as one that stops doing so.
    for (int layer = 0; layer < 32; ++layer) {
        const std::string name(engine::Layers::LayerToName(layer));
        const bool meets = name == "Wall" || name == "Player" || name == "Enemy" || name == "EnvObjects";
        EXPECT_EQ(engine::Physics2D::LayersCollide(projectile, layer), meets) << layer << " " << name;
    }
    // Every projectile template flies on that layer with one trigger collider and a moving body; the world
    // item's sensor sits on "Interaction".
    for (const char* name : {"Arrow", "Bolt", "FireSpell", "NatureSpell", "DeathSpell", "WindBlade"}) {
        engine::GameObject* go =
            engine::Instantiate(engine::TemplateLibrary::Get(std::string("projectiles/") + name),
                                engine::Vec3{50, 50, 0}, engine::Vec3{});
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->layer(), projectile) << name;
        const auto colliders = go->GetComponentsInChildren<engine::Collider2D>();
        ASSERT_EQ(colliders.size(), 1u) << name;
        EXPECT_TRUE(colliders[0]->isTrigger()) << name;
        ASSERT_NE(go->GetComponent<engine::Rigidbody2D>(), nullptr) << name;
        // A static body is not moved by the physics step, so a projectile with one would hang
        // where it was spawned.
        EXPECT_NE(go->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static)
            << name;
        EXPECT_GT(go->GetComponent<FlyingObject>()->speed, 0.0f) << name;
    }
    engine::GameObject* item = engine::Instantiate(engine::TemplateLibrary::Get("items/WorldItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->layer(), engine::Layers::NameToLayer("Interaction"));
    for (auto* c : item->GetComponentsInChildren<engine::Collider2D>()) EXPECT_TRUE(c->isTrigger());
}

}  // namespace
